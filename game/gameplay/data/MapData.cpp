/*
 * Works out which picture a map piece shows in a base of a given colour.
 */
#include "game/gameplay/data/MapData.h"

namespace Kettlemoor::GamePlay {

Sprite MapData::Piece::SpriteIn(std::string_view colour) const {
  constexpr std::string_view PLACEHOLDER = "{colour}";
  if (sprite.empty()) return {};
  std::string name = sprite;
  // Only the first placeholder is replaced, so "wall_{colour}" with "red" gives "wall_red"; a name
  // without one is the same in each colour.
  if (const size_t start = name.find(PLACEHOLDER); start != std::string::npos)
    name.replace(start, PLACEHOLDER.size(), colour);
  return name;
}

}  // namespace Kettlemoor::GamePlay

/*
 * Fetches a copy of a skin by index, or nothing when the index is negative or past the end.
 */
#include "game/gameplay/data/CharacterDatas.h"

namespace Kettlemoor::GamePlay {

std::optional<CharacterDatas::Data> CharacterDatas::GetSkinDataByIndex(int skinIndex) const {
  if (skinIndex < 0 || skinIndex >= std::ssize(characterDatas)) return std::nullopt;
  return characterDatas[skinIndex];
}

}  // namespace Kettlemoor::GamePlay

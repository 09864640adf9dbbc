#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

// Where everything in the world stands, in world units with y up. docs/assets.md explains each member.
struct MapData {
  struct Box {
    Vec2 at{0};  // The centre.
    Vec2 size{0};
  };

  // One picture, obstacle or both, at each of several points.
  struct Piece {
    Sprite SpriteIn(std::string_view colour = {}) const;  // Empty for an invisible obstacle.

    std::string sprite;        // "{colour}" stands for the base's colour.
    std::optional<Vec2> size;  // Tiled to this size.
    std::optional<Vec2> solid;
    bool flip = false;
    std::vector<Vec2> at;
  };

  struct Scenery {
    std::vector<Piece> ground, standing;
  };

  struct Fitting : Box {
    Sprite sprite;
  };

  struct Switch : Fitting {
    Sprite lockedSprite;
  };

  struct SlotPlace {
    Vec2 at{0}, pad{0};
  };

  struct Label {
    Vec2 at{0};
    float lift = 0, size = 0, width = 0;
  };

  struct Labels {
    Label name, multiplier, lockIcon, locked, time, lock;
  };

  // What all bases share, relative to the origin of one whose entrance is `down`.
  struct BaseLayout : Scenery {
    Box entrance, zone;
    Fitting door, unlockPoint;
    Switch lockSwitch;
    Sprite padSprite;
    Vec2 padSize{0};
    std::vector<SlotPlace> slots;
    Labels labels;
    Scenery defaultDecorations, upgradeDecorations;
  };

  enum class Entrance { down, up };
  BOOST_DESCRIBE_NESTED_ENUM(Entrance, down, up)

  struct BaseSite {
    // A point of the layout, relative to this base's origin.
    Vec2 Local(Vec2 point) const { return {point.x, entrance == Entrance::up ? -point.y : point.y}; }

    Vec2 at{0};
    std::string colour;
    Entrance entrance = Entrance::down;
  };

  struct Stand {
    std::string popup;
    Sprite sprite, matSprite;
    Vec2 at{0}, solid{0};
    Box trigger;
  };

  struct Carpet {
    Vec2 spawn{0}, exit{0};
  };

  Box bounds;
  Carpet carpet;
  std::vector<Vec2> destinations;
  Vec2 wheelPoint{0};
  std::vector<BaseSite> bases;
  BaseLayout base;
  std::vector<Stand> stands;
  std::vector<Piece> ground, standing;
};

}  // namespace Kettlemoor::GamePlay

#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAsset.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

enum class MogwickRarity { Common, Rare, Epic, Legendary, Mythic, MogwickGod };
BOOST_DESCRIBE_ENUM(MogwickRarity, Common, Rare, Epic, Legendary, Mythic, MogwickGod)

enum class MogwickType { Normal, Gold, Diamond };
BOOST_DESCRIBE_ENUM(MogwickType, Normal, Gold, Diamond)

// One species of creature, with a record for each of its variants.
struct MogwickData {
  static int IdOffsetOf(MogwickType type);  // What a variant adds to its species' normal id.

  struct Data {
    int id = 0;
    std::string mogwickName;
    SkeletonAsset skeletonDataAsset;
    MogwickRarity rarity = MogwickRarity::Common;
    MogwickType type = MogwickType::Normal;
    int baseCost = 0;
    int sellPrice = 0;
    int moneyPerSecond = 0;  // Before the base's multiplier.
    Sprite icon;
  };

  // Falls back to the first record, and then to an empty one.
  Data GetDataByType(MogwickType type) const;

  std::string mogwickName;
  SkeletonAsset skeletonDataAsset;
  std::vector<Data> datas;
};

}  // namespace Kettlemoor::GamePlay

#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAsset.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

enum class CurrencyUnlockItem { None, Ads, Cash, Diamond };
BOOST_DESCRIBE_ENUM(CurrencyUnlockItem, None, Ads, Cash, Diamond)

// The pets and how each is obtained.
struct PetDatas {
  struct PetData {
    int id = 0;
    CurrencyUnlockItem currencyUnlockItem = CurrencyUnlockItem::None;  // `None`: granted on the first run.
    int value = 10;                                                    // The price.
    Sprite icon;
    SkeletonAsset mainSkeletonDataAsset;
  };

  const PetData* GetPetDataById(int id) const;

  std::vector<PetData> petDatas;
};

}  // namespace Kettlemoor::GamePlay

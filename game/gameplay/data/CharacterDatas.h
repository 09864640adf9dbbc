#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAsset.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

enum class SkinRarity { Rate, Epic, Legendary };
BOOST_DESCRIBE_ENUM(SkinRarity, Rate, Epic, Legendary)

// The character skins. Saves refer to them by index, so new ones go at the end.
struct CharacterDatas {
  struct Data {
    std::string skinName;
    SkinRarity skinRarity = SkinRarity::Rate;
    Sprite icon;
  };

  std::optional<Data> GetSkinDataByIndex(int skinIndex) const;

  SkeletonAsset skeletonDataAsset;
  std::vector<Data> characterDatas;
};

}  // namespace Kettlemoor::GamePlay

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/gameplay/Names.h"
#include "engine/core/Color.h"
#include "game/Game.h"
#include "game/gameplay/data/MogwickData.h"
#include "sdk/utils/CollectionExtensions.h"

namespace Kettlemoor::GamePlay::Extensions {

using ListExtension::Shuffle;
using Names::GetRandomName;
using Names::GetRandomPopularNames;

Color GetRarityColor(MogwickRarity rarity);
std::string GetMogwickTypeSkin(MogwickType type);
Color HexToColor(std::string_view hex);  // With or without "#"; white, and a warning, when it is no colour.

template <class T>
std::vector<T> Shuffled(std::vector<T> list) {
  Shuffle(list);
  return list;
}

}  // namespace Kettlemoor::GamePlay::Extensions

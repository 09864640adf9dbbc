#pragma once

#include <vector>

#include "app/gameplay/BoosterType.h"
#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace Kettlemoor {

struct BoosterItem {
  BoosterType boosterType = BoosterType::None;
  Sprite icon;
  int price = 0;  // Only a label: the shop never charges it.
  bool canBuyWithAd = false;
};

// What the booster shop offers.
struct ShopItemData {
  std::vector<BoosterItem> ListBoosterItem;
};

}  // namespace Kettlemoor

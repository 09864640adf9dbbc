/*
 * Holds the boosters' settings as a plain list of records, one per booster.
 */
#pragma once

#include <vector>

#include "app/gameplay/BoosterType.h"
#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace Kettlemoor {

struct BoosterData {
  // A record left at its defaults names no booster.
  BoosterType type = BoosterType::None;
  float duration = 0;  // Seconds.
  float cooldown = 0;
  int cost = 0;
  Sprite icon;
  int levelBaseUnlock = 0;
};

// What the boosters do.
struct BoosterItemData {
  std::vector<BoosterData> listBoosterData;
};

}  // namespace Kettlemoor

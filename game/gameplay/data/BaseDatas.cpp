/*
 * Looks up what a base level grants and which icon stands for a booster. A missing row gives a
 * default or an empty result, not an error.
 */
#include "game/gameplay/data/BaseDatas.h"

#include "engine/platform/Log.h"
#include "game/gameplay/data/Rows.h"

namespace Kettlemoor::GamePlay {

std::optional<BaseDatas::BaseData> BaseDatas::GetBaseData(int level) const { return RowOfLevel(baseDatas, level); }

int BaseDatas::GetMaxSlots(int level) const {
  if (const std::optional<BaseData> row = GetBaseData(level)) {
    Log::Info("<color=cyan>qev_GetMaxSlots: {}:{}</color>", level, row->maxSlots);
    return row->maxSlots;
  }
  Log::Info("<color=cyan>qev_GetMaxSlots: {} not found</color>", level);
  return maxSlotsDefault;
}

Sprite BaseDatas::GetBoosterIcon(BoosterType boosterType) const {
  // Keeps the subtraction below from going under zero for types before `Shield`.
  if (boosterType < BoosterType::Shield || boosterType > BoosterType::Trap) return {};
  // Icons are counted from `Shield`, which takes index 0.
  const size_t index = static_cast<size_t>(boosterType) - static_cast<size_t>(BoosterType::Shield);
  const auto* row = FindRow(iconBaseRewards, &IconBaseRewards::baseRewardType, BaseRewardType::Booster);
  // The list may be shorter than the range of boosters.
  return row && index < row->icons.size() ? row->icons[index] : Sprite{};
}

}  // namespace Kettlemoor::GamePlay

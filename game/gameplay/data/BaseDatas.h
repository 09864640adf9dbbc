#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <vector>

#include "app/gameplay/BoosterType.h"
#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

enum class BaseRewardType { None, MultiCash, Cash, LockBaseTime, UnlockMogwick, Slot, Booster, Skin };
BOOST_DESCRIBE_ENUM(BaseRewardType, None, MultiCash, Cash, LockBaseTime, UnlockMogwick, Slot, Booster, Skin)

// The base levels, from 1: what it takes to reach each, and what reaching it grants.
struct BaseDatas {
  struct BaseReward {
    BaseRewardType baseRewardType = BaseRewardType::None;
    float value = 0;
  };

  struct BaseData {
    int level = 0;
    int maxSlots = 0;
    int moneyRequirements = 0;
    std::vector<int> mogwickRequirements;  // Creature ids; those below 1 are ignored.
    std::vector<BaseReward> baseRewards;
  };

  struct IconBaseRewards {
    BaseRewardType baseRewardType = BaseRewardType::None;
    std::vector<Sprite> icons;  // For `Booster`: shield, speed, trap.
  };

  std::optional<BaseData> GetBaseData(int level) const;
  int GetMaxSlots(int level) const;
  Sprite GetBoosterIcon(BoosterType boosterType) const;  // Empty when there is none.

  int maxSlotsDefault = 10;  // For a level without a row; a base with more slots shows its grand decorations.
  std::vector<IconBaseRewards> iconBaseRewards;
  std::vector<BaseData> baseDatas;
};

}  // namespace Kettlemoor::GamePlay

/*
 * Declares the weight table that opponents' actions are drawn from. Each row covers one level, and
 * the default weights stand in as a set for a level without a row; they aren't mixed with a row's
 * zeros.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/Game.h"
#include "game/gameplay/ai/AIState.h"

namespace Kettlemoor::GamePlay {

// Relative weights of the opponents' actions, by level.
struct BotActionDatas {
  struct BotActionLevelData {
    int level = 0;
    float idleChance = 0, collectingChance = 0, stealingChance = 0, escapingChance = 0;
    float attackingChance = 0, defendingChance = 0, patrollingChance = 0, returnToBaseChance = 0;
  };

  std::optional<BotActionLevelData> GetActionDataForLevel(int level) const;
  AIState GetRandomActionForLevel(int level) const;
  float GetActionChanceForLevel(int level, AIState action) const;

  std::vector<BotActionLevelData> actionLevelData;
  // The defaults add up to 100, so collecting has 40 chances in 100.
  float defaultIdleChance = 20;
  float defaultCollectingChance = 40;
  float defaultStealingChance = 20;
  float defaultEscapingChance = 10;
  float defaultAttackingChance = 5;
  float defaultDefendingChance = 3;
  float defaultPatrollingChance = 1;
  float defaultReturnToBaseChance = 1;
};

}  // namespace Kettlemoor::GamePlay

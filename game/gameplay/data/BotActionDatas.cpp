/*
 * Draws an opponent's next action from weights that depend on the level. Both queries go through
 * `Chances`, which takes the level's row or, without one, the table's defaults, and lays the
 * weights out in the order of `ACTIONS`. An index into one array therefore serves for the other.
 */
#include "game/gameplay/data/BotActionDatas.h"

#include <array>

#include "game/gameplay/data/Rows.h"
#include "game/gameplay/utils/WeightedDraw.h"

namespace Kettlemoor::GamePlay {
namespace {

// Reordering this list means reordering both branches of `Chances` too.
constexpr std::array ACTIONS{AIState::Idle,      AIState::Collecting,    AIState::Stealing,   AIState::Escaping,
                             AIState::Attacking, AIState::DefendingBase, AIState::Patrolling, AIState::ReturnToBase};

// In the order of `ACTIONS`.
std::array<float, ACTIONS.size()> Chances(const BotActionDatas& table, int level) {
  if (const auto row = table.GetActionDataForLevel(level)) {
    return {row->idleChance,      row->collectingChance, row->stealingChance,   row->escapingChance,
            row->attackingChance, row->defendingChance,  row->patrollingChance, row->returnToBaseChance};
  }
  return {table.defaultIdleChance,       table.defaultCollectingChance,  table.defaultStealingChance,
          table.defaultEscapingChance,   table.defaultAttackingChance,   table.defaultDefendingChance,
          table.defaultPatrollingChance, table.defaultReturnToBaseChance};
}

}  // namespace

std::optional<BotActionDatas::BotActionLevelData> BotActionDatas::GetActionDataForLevel(int level) const {
  return RowOfLevel(actionLevelData, level);
}

AIState BotActionDatas::GetRandomActionForLevel(int level) const {
  return ACTIONS[DrawWeightedIndex(Chances(*this, level))];
}

// Gives the raw weight, not a share of the total. A state outside `ACTIONS`, such as `Stun`, gives
// 0.
float BotActionDatas::GetActionChanceForLevel(int level, AIState action) const {
  const auto found = std::ranges::find(ACTIONS, action);
  return found == ACTIONS.end() ? 0 : Chances(*this, level)[found - ACTIONS.begin()];
}

}  // namespace Kettlemoor::GamePlay

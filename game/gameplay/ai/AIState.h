/*
 * The behaviours an AIPlayerController can be in, one at a time, with their names available to
 * code at compile time.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "game/Game.h"

namespace Kettlemoor::GamePlay {

enum class AIState {
  Idle,
  MovingToTarget,
  Collecting,
  Stealing,
  Escaping,
  Attacking,
  DefendingBase,
  ReturnToBase,
  Stun,
  Hunting,
  Patrolling,
  CollectingMoney,
  Enraged,
  Shopping,
  UpgradingMogwick
};
// Boost.Describe sees only what is listed here, so a new behaviour has to be added to both lists.
BOOST_DESCRIBE_ENUM(AIState, Idle, MovingToTarget, Collecting, Stealing, Escaping, Attacking, DefendingBase,
                    ReturnToBase, Stun, Hunting, Patrolling, CollectingMoney, Enraged, Shopping, UpgradingMogwick)

}  // namespace Kettlemoor::GamePlay

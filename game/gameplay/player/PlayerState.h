#pragma once

#include <boost/describe/enum.hpp>

#include "game/Game.h"

namespace Kettlemoor::GamePlay {

// `IdleCarry` is never a current state: it only names the animation of standing with a creature.
enum class PlayerState { None, Idle, Walk, Carry, Attack, Immortal, Stunned, Dead, IdleCarry };
BOOST_DESCRIBE_ENUM(PlayerState, None, Idle, Walk, Carry, Attack, Immortal, Stunned, Dead, IdleCarry)

}  // namespace Kettlemoor::GamePlay

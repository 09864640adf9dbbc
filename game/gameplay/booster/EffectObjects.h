#pragma once

#include "game/Game.h"
#include "sdk/pooling/PoolBase.h"

namespace Kettlemoor::GamePlay {

// Pooled effects, which do nothing but show.
class ShieldBreak : public PoolBase {};
class TrapBooster : public PoolBase {};

}  // namespace Kettlemoor::GamePlay

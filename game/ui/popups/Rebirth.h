#pragma once

#include "engine/core/Ref.h"
#include "game/Game.h"
#include "game/gameplay/data/BaseDatas.h"

// What the two ways of raising the base's level have in common.
namespace Kettlemoor {

namespace GamePlay {
class PlayerBase;
}

// Applies the level's rewards and makes it the base's and the saved level. Of two rewards that raise the multiplier, or
// two that raise the lock time, only the later counts.
void GrantBaseLevel(PlayerBase& base, const BaseDatas::BaseData& level);

void CelebrateRebirth();

}  // namespace Kettlemoor

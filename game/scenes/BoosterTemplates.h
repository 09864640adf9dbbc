#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor {

// Gives a character its `BoosterSystem`, with the shield bubble and the speed trail.
void MakeBoosterParts(Ref<SceneObject> character);

Ref<SceneObject> MakeTrap();
Ref<SceneObject> MakeShieldBreak();  // For the pool.

}  // namespace Kettlemoor

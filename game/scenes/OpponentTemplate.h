/*
 * Declares the function from which the session makes its AI-driven characters.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor {

Ref<SceneObject> MakeOpponent();

}  // namespace Kettlemoor

/*
 * Builds the scene object of a computer opponent, ready to use.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

Ref<SceneObject> MakeOpponent();

}  // namespace Kettlemoor::GamePlay

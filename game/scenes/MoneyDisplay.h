#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor {

// The `CurrencyManager`, with the counter at the top of the screen and its floating texts.
Ref<SceneObject> MakeMoneyDisplay();

}  // namespace Kettlemoor

#pragma once

#include "game/Game.h"
#include "sdk/uisystem/CanvasFollowDevice.h"

namespace Kettlemoor {

// The canvas over the world, with the `UIManager`, the `CurrencyManager` and the stick. `devices` names the screen.
Ref<SceneObject> MakeHud(Ref<CanvasFollowDevice> devices);

}  // namespace Kettlemoor

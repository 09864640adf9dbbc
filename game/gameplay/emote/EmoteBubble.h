#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

// A bubble that springs up whenever it is shown, bobs, and shrinks away as `duration` runs out.
Ref<SceneObject> MakeEmoteBubble(const Sprite& picture, float duration);

}  // namespace Kettlemoor::GamePlay

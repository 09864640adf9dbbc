#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor {
namespace GamePlay {
class BasePlayerController;
}

inline constexpr float CHARACTER_SCALE = 0.5f;

// Makes a character of the controller's object: its skeleton, body, detector, name label and effects.
//
//   auto root = SceneObject::Create("Opponent");
//   MakeCharacterParts(*root->Add<AIPlayerController>());
void MakeCharacterParts(BasePlayerController& character);

Ref<SceneObject> MakePlayer();

}  // namespace Kettlemoor

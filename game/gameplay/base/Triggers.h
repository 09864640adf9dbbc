#pragma once

#include "engine/physics/Collider.h"
#include "game/gameplay/player/BasePlayerController.h"

// What the triggers of a base have in common.
namespace Kettlemoor::GamePlay {

// Turns the collider beside the component into a trigger, and gives it; none when there is none.
inline Ref<Collider> MakeColliderTrigger(const Component& component) {
  const Ref<Collider> collider = component.Get<Collider>();
  if (collider) collider->SetKind(Collider::Kind::Trigger);
  return collider;
}

inline Ref<BasePlayerController> CharacterOf(const Ref<Collider>& collider) {
  return collider->Get<BasePlayerController>();
}

}  // namespace Kettlemoor::GamePlay

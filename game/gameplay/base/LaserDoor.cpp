/*
 * Opens and closes a barrier by tweening its horizontal scale, and pushes strangers off while it
 * is closed. `isClosed` changes as soon as the movement starts, so the pushing begins with the
 * closing and ends with the opening.
 */
#include "game/gameplay/base/LaserDoor.h"

#include "engine/core/Text.h"
#include "engine/physics/Body.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Triggers.h"

namespace Kettlemoor::GamePlay {

void LaserDoor::OnCreate() {
  MakeColliderTrigger(*this);
  originalScale = Self().LocalScale();
  if (!ownerBase) ownerBase = GetInParent<PlayerBase>();
}

void LaserDoor::CloseDoor() {
  if (!isClosed) Animate(true);
}

void LaserDoor::OpenDoor() {
  if (isClosed) Animate(false);
}

void LaserDoor::Animate(bool closed) {
  isClosed = closed;
  // Two tweens would otherwise both write the scale.
  doorTween.Kill();
  // The tween takes its height from `originalScale`, so a zero there would flatten the door.
  if (SqrLength(originalScale) < 1e-10f) {
    Log::Warning("LaserDoor: originalScale was zero, resetting to current scale");
    originalScale = Self().LocalScale();
  }
  // Starts from the present width, so a reversal doesn't jump: a door caught at 0.5 while closing
  // goes from 0.5 to 0, still over the full `animationDuration`.
  doorTween = Tweens::Value(this, Self().LocalScale().x, closed ? CLOSED_SCALE_X : OPEN_SCALE_X, animationDuration,
                            [this](float x) {
                              Self().SetLocalScale({x, originalScale.y});
                            })
                  .SetEase(Ease::OutQuad);
}

void LaserDoor::Repel(Ref<Collider> other) {
  if (!isClosed || !ownerBase) return;
  const Ref<BasePlayerController> character = CharacterOf(other);
  if (!character || ownerBase->IsOwnedBy(character)) return;
  // A character above the door's centre is pushed up with 150, one level with it or below down
  // with 150. Entering and staying both come here, so the push repeats during contact.
  const float direction = character->Position().y > Position().y ? 1 : -1;
  if (const auto body = character->Get<Body>()) body->AddForce({0, direction * PUSH_FORCE});
}

void LaserDoor::ResetOriginalScale() {
  originalScale = Self().LocalScale();
  Log::Info("<color=cyan>LaserDoor: Reset originalScale to {}</color>", ToText(originalScale));
}

void LaserDoor::DebugDoorState() const {
  Log::Info("<color=yellow>LaserDoor Debug:</color>");
  Log::Info("  - isClosed: {}", ToText(isClosed));
  Log::Info("  - currentScale: {}", ToText(Self().LocalScale()));
  Log::Info("  - originalScale: {}", ToText(originalScale));
  Log::Info("  - doorTween active: {}", ToText(doorTween.IsActive()));
  Log::Info("  - ownerBase: {}", ownerBase ? ownerBase->ownerName : "null");
}

}  // namespace Kettlemoor::GamePlay

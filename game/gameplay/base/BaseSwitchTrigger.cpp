/*
 * Reports a character entering the collider to the base, which it looks up among its parents
 * unless one was assigned.
 */
#include "game/gameplay/base/BaseSwitchTrigger.h"

#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Triggers.h"

namespace Kettlemoor::GamePlay {

void BaseSwitchTrigger::OnStart() {
  if (!playerBase) playerBase = GetInParent<PlayerBase>();
  MakeColliderTrigger(*this);
}

void BaseSwitchTrigger::OnTriggerEnter(Ref<Collider> other) {
  const Ref<BasePlayerController> character = CharacterOf(other);
  if (!character || !playerBase) return;
  // With `isOwnerOnly` off, any character may activate the switch.
  if (!isOwnerOnly || playerBase->IsOwnedBy(character)) playerBase->OnSwitchActivated(character);
}

}  // namespace Kettlemoor::GamePlay

/*
 * Handles a player's interactions and the creature held overhead. PickupMogwick attaches a
 * creature and marks it as being stolen; DropMogwick returns it to its original slot if that is
 * known, then clears the hands. carriedMogwick and isCarrying change together here, and
 * ForgetLostMogwick repairs the case where only the flag is left.
 */
#include "game/gameplay/player/BasePlayerController.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/InteractionDetector.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr Vec2 RAISED_HANDS{0, 3};

void PutBack(MogwickEntity& creature, Ref<Slot> slot, Ref<PlayerBase> owner) {
  creature.GetObject()->SetParent(slot->GetObject());
  creature.GetObject()->SetPosition(slot->Position());
  creature.SetOwner(owner);
  // Creatures in slots to the right of the base's position are mirrored.
  creature.FlipX(slot->Position().x > owner->Position().x);
  slot->ResumeMoneyGeneration();
  slot->WriteSavedEntries();
  creature.SetState(MogwickEntityState::InBase);
  // SetState does nothing for a creature already InBase, so the agent is switched off here in
  // either case.
  if (creature.navMeshAgent) creature.navMeshAgent->SetEnabled(false);
  creature.ResetCarryingFlags();
}

}  // namespace

bool BasePlayerController::IsInInteractionRange(Ref<SceneObject> target) const {
  // Comparing squares avoids a square root; the exact range still counts as inside.
  return target && SqrLength(target->Position() - Position()) <= interactionRange * interactionRange;
}

void BasePlayerController::TryInteract() {
  if (currentState == PlayerState::Attack || currentState == PlayerState::Dead) return;
  if (const auto nearest = interactionDetector ? interactionDetector->GetCurrentInteractable() : nullptr)
    return nearest->Interact(this);

  // The fallback takes the first usable collider the query yields, not the nearest, and skips the
  // player's own object.
  for (const Ref<Collider>& collider : Physics::OverlapCircle(Position(), interactionRange, interactableLayer)) {
    const auto interactable = collider->Get<IInteractable>();
    if (interactable && collider->GetObject() != GetObject()) return interactable->Interact(this);
  }
}

void BasePlayerController::PickupMogwick(Ref<MogwickEntity> creature) {
  // One creature at a time: a second pickup is ignored.
  if (carriedMogwick || !creature) return;
  carriedMogwick = creature;
  isCarrying = true;
  creature->GetObject()->SetParent(GetObject());
  creature->GetObject()->SetLocalPosition(RAISED_HANDS);
  creature->StartBeingStolen();
  // Played again because isCarrying has just changed.
  if (currentState == PlayerState::Idle) PlayIdleAnimation();
  OnMogwickPickup(creature);
}

void BasePlayerController::DropMogwick() {
  // Kept in a local because the member is cleared before OnMogwickDrop receives the creature.
  const Ref<MogwickEntity> creature = carriedMogwick;
  if (creature && creature->originalSlot && creature->originalOwner)
    PutBack(*creature, creature->originalSlot, creature->originalOwner);
  carriedMogwick = nullptr;
  if (std::exchange(isCarrying, false) && currentState == PlayerState::Idle) PlayIdleAnimation();
  if (creature) OnMogwickDrop(creature);
}

void BasePlayerController::ForgetLostMogwick() {
  // With no creature left, DropMogwick just clears the flag and refreshes the idle animation,
  // without the drop callback.
  if (isCarrying && !carriedMogwick) DropMogwick();
}

}  // namespace Kettlemoor::GamePlay

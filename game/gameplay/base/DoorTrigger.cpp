/*
 * Turns an owner's arrival with a carried creature into a deposit in a free slot of the base.
 * `OnTriggerEnter` filters the visitors, `Deposit` moves the creature from the character to the
 * base, and `Celebrate` follows only if that succeeded.
 */
#include "game/gameplay/base/DoorTrigger.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioEvent.h"
#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/base/Triggers.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/GameController.h"
#include "game/ui/popups/RewardPopup.h"
#include "sdk/uisystem/UISystem.h"

namespace Kettlemoor::GamePlay {

void DoorTrigger::OnCreate() {
  triggerCollider = MakeColliderTrigger(*this);
  if (!triggerCollider) Log::Error("DoorTrigger: {} needs a box collider!", Name());
}

void DoorTrigger::OnStart() {
  if (autoDetectOwnerBase && !ownerBase) ownerBase = GetInParent<PlayerBase>();
  // The whole scene is searched only when no parent is a base, so a door placed outside its base
  // may need `ownerBase` set by hand.
  if (autoDetectOwnerBase && !ownerBase) ownerBase = FindInScene<PlayerBase>();
  if (!ownerBase) Log::Error("DoorTrigger: No owner base assigned or found!");
  if (!triggerCollider) Log::Error("DoorTrigger: No trigger collider found!");
}

void DoorTrigger::OnTriggerEnter(Ref<Collider> other) {
  const Ref<BasePlayerController> character = CharacterOf(other);
  if (!character || !ownerBase || !ownerBase->IsOwnedBy(character) || !character->isCarrying) return;
  const Ref<MogwickEntity> creature = character->CarriedMogwick();
  if (creature && Deposit(character, creature)) Celebrate(character, creature);
}

bool DoorTrigger::Deposit(Ref<BasePlayerController> character, Ref<MogwickEntity> creature) {
  const Ref<Slot> slot = ownerBase->GetEmptySlot();
  if (!slot) return false;
  // `PlayerBase::AddMogwick` reads the slot from `targetSlot`, so this must be set before the
  // call.
  creature->targetSlot = slot;
  creature->GetObject()->SetParent(nullptr);
  character->SetCarriedMogwick(nullptr);
  character->isCarrying = false;
  if (!ownerBase->AddMogwick(creature)) {
    // The character has already let go by now, so a refusal by the base hands the creature back.
    character->PickupMogwick(creature);
    return false;
  }
  creature->EnterBase();
  return true;
}

void DoorTrigger::Celebrate(Ref<BasePlayerController> character, Ref<MogwickEntity> creature) {
  // Copied out so that the popup's callback holds a plain number and not the creature.
  const int id = creature->data.id;
  const Ref<GameController> game = GameController::Instance();
  // Judged by the base's owner, while the popup below depends on the character being a
  // `PlayerController`.
  if (game->IsLocalPlayer(ownerBase->ownerId)) {
    if (!GameData::I()->IsMogwickUnlocked(id)) creature->UnlockMogwickInCollection(id);
    if (const auto player = game->GetLocalPlayer()) player->ShowEmojiJoy();
  }
  if (GameData::I()->CurrentBGM() != AudioEvent::BGM_IN_GAME) {
    AudioController::PlaySound(AudioEvent::SFX_ITEMS_UNLOCK);
    AudioController::FadeBGM(AudioEvent::BGM_IN_GAME, 1, 1);
  }
  if (!character.As<PlayerController>()) return;
  UISystem::I()->ShowPanel<RewardPopup>(
      [id](Ref<RewardPopup> popup) { popup->SetupReward(RewardLuckyWheelType::Mogwick, id, {}, "Steal Success"); });
}

}  // namespace Kettlemoor::GamePlay

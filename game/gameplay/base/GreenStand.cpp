/*
 * Pays a slot's accumulated money to the owner of the base when that character steps on the pad.
 * Both trigger callbacks also pass characters on to the events, whoever owns the base.
 * `CollectMoney` can be called directly too, so it checks ownership itself.
 */
#include "game/gameplay/base/GreenStand.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioEvent.h"
#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/base/Triggers.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/CurrencyManager.h"

namespace Kettlemoor::GamePlay {

void GreenStand::OnCreate() {
  if (!MakeColliderTrigger(*this)) Log::Error("GreenStand {} needs a box collider!", Name());
}

void GreenStand::OnStart() {
  if (!ownerBase) ownerBase = GetInParent<PlayerBase>();
  if (!ownerSlot) ownerSlot = GetInParent<Slot>();
  if (!ownerBase) Log::Warning("GreenStand {} không tìm thấy PlayerBase!", Name());
  if (!ownerSlot) Log::Warning("GreenStand {} không tìm thấy Slot sở hữu!", Name());
}

void GreenStand::OnTriggerEnter(Ref<Collider> other) {
  const Ref<BasePlayerController> character = CharacterOf(other);
  if (!character) return;
  // Collecting comes first, so listeners of `OnPlayerEnter` find the payout already made.
  if (autoCollectOnEnter && ownerBase && ownerBase->IsOwnedBy(character)) CollectMoney(character);
  OnPlayerEnter(character);
}

void GreenStand::OnTriggerExit(Ref<Collider> other) {
  if (const auto character = CharacterOf(other)) OnPlayerExit(character);
}

int GreenStand::GetCollectableMoney() const {
  // Money counts only while the slot holds a creature; without a slot or a creature the answer is
  // 0.
  return ownerSlot && ownerSlot->HoldsMogwick() ? ownerSlot->totalMoneyGenerated : 0;
}

void GreenStand::CollectMoney(Ref<BasePlayerController> character) {
  if (!ownerSlot) return Log::Warning("Cannot collect money: ownerSlot is null!");
  if (!ownerBase || !ownerBase->IsOwnedBy(character)) {
    return Log::Warning("Player {} is not the owner of this base!", character->playerName);
  }
  if (!HasMoneyToCollect()) return;

  // Lives until the function returns, so it spans emptying the slot, crediting the character and
  // writing the entries.
  const GameData::Transaction transaction;
  const int amount = ownerSlot->CollectMoney();
  character->AddMoney(amount);
  ownerSlot->WriteSavedEntries();  // Or a crash would pay the same money again.
  // The wallet only shows the gain; the money was credited above, so a missing `CurrencyManager`
  // costs just the animation.
  if (const auto wallet = CurrencyManager::Instance()) {
    wallet->TriggerAddMoneyAnimation(static_cast<float>(amount), Position());
  }
  if (character.As<PlayerController>()) AudioController::PlaySound(AudioEvent::SFX_MOGWICK_COLLECT);
  if (showCollectionEffect) Log::Info("Collection Effect: +${}.00", amount);
  OnMoneyCollected(amount);
}

}  // namespace Kettlemoor::GamePlay

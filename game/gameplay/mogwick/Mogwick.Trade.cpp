/*
 * Carries out the deals between a character and a creature. Interact chooses by ownerBase: none
 * means a purchase, the character's own base a sale, and another base a theft. A bought creature
 * walks to its new base, while a stolen one is carried off by the thief. The victim's slot is
 * paused rather than emptied, and originalSlot and originalOwner remember it, so the theft can
 * still be undone until FinalizeStealSuccess clears the slot.
 */
#include "game/gameplay/mogwick/Mogwick.h"

#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "game/gameplay/ai/AIPlayerController.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/GameController.h"

namespace Kettlemoor::GamePlay {
namespace {

using Result = BasePlayerController::ResultBuyMogwick;

// The character's base, if it has room for one more creature.
Ref<PlayerBase> BaseWithRoom(const BasePlayerController& character) {
  const Ref<PlayerBase> base = GameController::Instance()->GetPlayerBase(character.playerId);
  return base && base->AvailableSlots() > 0 ? base : nullptr;
}

}  // namespace

bool Mogwick::CanInteract(Ref<BasePlayerController> character) {
  if (isBeingCarried || isMovingToBase) return false;
  // One that was just sold or pooled has no owner either, and characters still see it for a frame.
  if (Self().IsDoomed() || !Self().IsActiveInHierarchy()) return false;
  // From here on the answer is true whoever asks. The owner merely decides which message is
  // logged, and Interact makes the real choice.
  if (!ownerBase) return true;
  if (ownerBase->IsOwnedBy(character)) {
    Log::Info("💰 CanInteract true: Same owner (can sell)");
  } else {
    Log::Info("🎯 CanInteract true: Different owner (can steal), OwnerBase={}, IsLocked={}", ownerBase->ownerName,
              ToText(ownerBase->isLocked));
  }
  return true;
}

void Mogwick::Interact(Ref<BasePlayerController> character) {
  // Asked again here, so a call for a creature that is already carried or walking to a base does
  // nothing.
  if (!CanInteract(character)) return;
  if (!ownerBase) return BuyMogwick(character);
  if (ownerBase->IsOwnedBy(character)) return SellMogwick(character);
  StealMogwick(character);
}

void Mogwick::HighlightFor(Ref<BasePlayerController> character) {
  ShowOutlineColor(true, character.As<PlayerController>() ? Colors::Green : Colors::Red);
}

void Mogwick::BuyMogwick(Ref<BasePlayerController> character) {
  // Empty for a character that is not a PlayerController. Such a buyer pays and gets the creature,
  // but no result is reported and nothing is unlocked in the collection.
  const Ref<PlayerController> localBuyer = character.As<PlayerController>();
  const auto report = [&](Result result) {
    if (localBuyer) localBuyer->ResultBuyMogwickAction(result, data.mogwickName);
  };

  // Payment comes before the check for room, so a full base needs a refund. With a cost of 500,
  // the 500 is taken, given back and reported as NotEnoughSlots.
  if (!character->SpendMoney(data.baseCost)) return report(Result::NotEnoughMoney);
  const Ref<PlayerBase> base = BaseWithRoom(*character);
  if (!base) {
    character->AddMoney(data.baseCost);
    return report(Result::NotEnoughSlots);
  }
  if (localBuyer) UnlockMogwickInCollection(data.id);
  // The highlight comes second, since a prize that starts to walk changes its state, which hides the outline.
  MoveToPlayerBase(base);
  if (isMovingToBase) HighlightFor(character);
  report(Result::Success);
}

void Mogwick::UnlockMogwickInCollection(int id) {
  if (GameData::I()->IsMogwickUnlocked(id)) return Log::Info("Mogwick ID {} already unlocked in collection system", id);
  GameData::I()->UnlockMogwick(id);
  Log::Info("🎉 Unlocked mogwick ID {} in collection system!", id);
}

void Mogwick::CompleteSale(Ref<BasePlayerController> character) {
  // Lives until the end of the function, so it spans the payment, the removal from the base and
  // the destruction.
  const GameData::Transaction transaction;
  character->AddMoney(data.sellPrice);
  if (const Ref<PlayerBase> base = ownerBase) base->RemoveMogwick(AsEntity());
  Destroy(GetObject());
}

void Mogwick::StealMogwick(Ref<BasePlayerController> thief) {
  if (thief->isCarrying) return;
  // Room is checked before anything changes, so a refused theft leaves the victim's slot and the
  // owner untouched.
  if (!BaseWithRoom(*thief)) return thief->ResultBuyMogwickAction(Result::NotEnoughSlots, data.mogwickName);

  if (ownerBase) LeaveOwner();
  // Must follow LeaveOwner, which fills in the originalOwner that decides who is told.
  AlertVictim(thief);
  HighlightFor(thief);
  thief->PickupMogwick(AsEntity());
  isBeingCarried = true;
}

void Mogwick::LeaveOwner() {
  const Ref<Slot> victimSlot = ownerBase->FindSlotOf(AsEntity());
  // A creature that already has both keeps them, so its first slot stays the one to return to.
  if (originalOwner && originalSlot) {
    Log::Info("🔄 Using existing original data: Slot {} of {}", originalSlot->Name(), originalOwner->ownerName);
  } else {
    originalOwner = ownerBase;
    originalSlot = victimSlot;
    Log::Info("💾 Saved original data: Slot {} of {} for mogwick {}", victimSlot ? victimSlot->Name() : "",
              ownerBase->ownerName, data.mogwickName);
  }
  if (victimSlot) {
    victimSlot->PauseMoneyGeneration();
    Log::Info("⏸️ Paused generation but kept mogwick in slot {}", victimSlot->Name());
  }
  // Comes last, because the slot search and the saved data above still need ownerBase.
  SetOwner(nullptr);
}

void Mogwick::AlertVictim(Ref<BasePlayerController> thief) {
  if (!originalOwner) return;
  const Ref<GameController> game = GameController::Instance();
  const Ref<BasePlayerController> victim = game->GetPlayer(originalOwner->ownerId);
  // An opponent learns who the thief is and what the creature would have sold for, while a
  // PlayerController victim gets a warning on screen.
  if (const auto opponent = victim.As<AIPlayerController>()) {
    opponent->OnMogwickStolen(thief, data.sellPrice);
  } else if (victim.As<PlayerController>()) {
    game->OnShowToastWarning("Your mogwick was stolen by " + thief->playerName + "!");
  }
}

void Mogwick::ReturnFromCarrier() {
  const Ref<BasePlayerController> carrier = GetInParent<BasePlayerController>();
  // Being somewhere below a character is not enough: that character must be carrying this very
  // creature, or nothing is dropped.
  if (carrier && carrier->CarriedMogwick() == AsEntity()) carrier->DropMogwick();
}

void Mogwick::FinalizeStealSuccess() {
  if (!originalSlot) return;
  originalSlot->FinalizeStealSuccess();
  Log::Info("✅ Finalized steal success: Slot {} cleared completely", originalSlot->Name());
}

}  // namespace Kettlemoor::GamePlay

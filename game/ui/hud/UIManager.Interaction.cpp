/*
 * Decides when the interaction button shows and what it offers. The detector's events and a check
 * of the carrying state each frame lead to OnCurrentInteractableChanged, which tests the object,
 * writes the text and shows or hides the button. A press tests the current object again, then
 * opens the sell popup or passes the action to the player. After a pick-up or a drop the creature
 * is first taken out of the detector, and the button is then worked out from what else is near.
 * All of this rests on the player and the detector found by InitializePlayerComponents.
 */
#include "game/ui/hud/UIManager.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/UnlockBase.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/InteractionDetector.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/ui/popups/SellMogwickPopup.h"

namespace Kettlemoor {
namespace {

constexpr float OFFER_AFTER_DROP = 0.1f;  // Real seconds.
constexpr const char* SELL = "SELL";

// Tests ownerBase too, so a caller may follow that reference once this returns true, as Owns does.
bool StandsInBase(const MogwickEntity& creature) {
  return creature.GetCurrentState() == MogwickEntityState::InBase && creature.ownerBase;
}

}  // namespace

void UIManager::ShowInteractionButton(bool shown) {
  if (interactionButton) interactionButton->GetObject()->SetActive(shown);
}

// Acts only when the carrying state changes. It uses _localPlayer untested, because OnUpdate
// returns early without a player.
void UIManager::UpdateInteractionButton() {
  if (_localPlayer->isCarrying == _lastCarryingState) return;
  _lastCarryingState = _localPlayer->isCarrying;
  if (!_interactionDetector) return;

  const Ref<IInteractable> current = _interactionDetector->GetCurrentInteractable();
  // With nothing current, the call is made only if the hands have just filled, and it then hides
  // the button. Hands that have just emptied leave it to OnPlayerDroppedMogwick.
  if (current || _lastCarryingState) OnCurrentInteractableChanged(current);
}

// Needs a player: the callers test _localPlayer first.
bool UIManager::Owns(const MogwickEntity& creature) const {
  return StandsInBase(creature) && creature.ownerBase->ownerId == _localPlayer->playerId;
}

bool UIManager::CanInteractWithMogwick(Ref<MogwickEntity> creature) const {
  if (!creature || !_localPlayer || creature->isMovingToBase) return false;
  // Full hands leave only a creature of the player's own base, and only within reach. Empty hands
  // skip the range test and accept a creature on the carpet, a reward or one in any base.
  if (_localPlayer->isCarrying) return Owns(*creature) && _localPlayer->IsInInteractionRange(creature->GetObject());

  const MogwickEntityState state = creature->GetCurrentState();
  return state == MogwickEntityState::MovingOnCarpet || state == MogwickEntityState::Reward || StandsInBase(*creature);
}

bool UIManager::CanInteractWithObject(Ref<IInteractable> interactable) const {
  if (const auto creature = interactable.As<MogwickEntity>()) return CanInteractWithMogwick(creature);
  if (const auto unlockPoint = interactable.As<UnlockBase>()) {
    const Ref<PlayerBase> base = unlockPoint->GetPlayerBase();
    // An unlock point counts only while its base is locked and belongs to someone other than the
    // player.
    return base && base->IsLocked() && !base->IsOwnerByPlayer();
  }
  return static_cast<bool>(interactable.As<PlayerBase>());
}

// Stricter than CanInteractWithMogwick. A carrying player beside a creature of their own passes
// that test and gets the text SELL, but is refused here, so the button stays hidden.
bool UIManager::CanActuallySellMogwick(Ref<MogwickEntity> creature) const {
  const auto refuse = [](std::string_view reason) {
    Log::Info("Cannot sell: {}", reason);
    return false;
  };
  if (!creature || !_localPlayer) return refuse("no mogwick or no player");
  if (!Owns(*creature)) return refuse("the mogwick is not in the player's base");
  if (!_localPlayer->IsInInteractionRange(creature->GetObject())) return refuse("the mogwick is out of range");
  if (_localPlayer->isCarrying) return refuse("the player is carrying a mogwick");
  return true;
}

std::string UIManager::GetInteractionText(Ref<IInteractable> interactable) {
  const bool costsAnAd = static_cast<bool>(interactable.As<UnlockBase>());
  // Set at every call, so the ad icon also goes off again when the next object is not an unlock
  // point.
  if (interactionIconAd) interactionIconAd->SetActive(costsAnAd);
  if (costsAnAd) return "UNLOCK";
  if (interactable.As<PlayerBase>()) return "LOCK";

  if (const auto creature = interactable.As<MogwickEntity>()) {
    if (!CanInteractWithMogwick(creature)) return _localPlayer && _localPlayer->isCarrying ? "HANDS BUSY" : "";
    if (creature->GetCurrentState() == MogwickEntityState::MovingOnCarpet) return "BUY";
    if (creature->GetCurrentState() == MogwickEntityState::Reward) return "GET";
    if (StandsInBase(*creature)) return Owns(*creature) ? SELL : "STEAL";
  }
  return "INTERACT";
}

void UIManager::OnInteractableEntered(Ref<IInteractable> interactable) {
  const auto creature = interactable.As<MogwickEntity>();
  // A creature on its way to a base can't be used, so it gets neither the button nor the outline.
  if (creature && creature->isMovingToBase) return;
  ShowInteractionButton(true);
  if (creature) creature->ShowOutlineColor(true, Colors::Yellow);
}

void UIManager::OnInteractableExited(Ref<IInteractable> interactable) {
  // Leaving one object must not hide the button while the detector still has another as its
  // current one.
  if (_interactionDetector && !_interactionDetector->GetCurrentInteractable()) ShowInteractionButton(false);
  const auto creature = interactable.As<MogwickEntity>();
  if (creature && !creature->isMovingToBase) creature->ShowOutlineColor(false, Colors::White);
}

void UIManager::OnCurrentInteractableChanged(Ref<IInteractable> interactable) {
  if (!interactionButton || !interactionText) return;
  if (!CanInteractWithObject(interactable)) return ShowInteractionButton(false);

  interactionText->SetText(GetInteractionText(interactable));
  // The sale has conditions of its own, so they are checked only when the text just written is
  // SELL.
  ShowInteractionButton(interactionText->Text() != SELL || CanActuallySellMogwick(interactable.As<MogwickEntity>()));
}

void UIManager::OnPlayerPickedUpMogwick(Ref<MogwickEntity> creature) {
  if (!interactionButton || !_interactionDetector) return;
  ShowInteractionButton(false);
  // Comes before the button is worked out again, or the creature now in hand could still be taken
  // for the current one.
  _interactionDetector->ForceRemoveInteractable(creature);
  OnPlayerCarryingStateChanged(true);
}

void UIManager::OnPlayerCarryingStateChanged(bool carrying) {
  OnCurrentInteractableChanged(_interactionDetector->GetCurrentInteractable());
  // Recorded here so that UpdateInteractionButton doesn't handle the same change a second time.
  _lastCarryingState = carrying;
}

// Hides the button at once and looks for a new offer 0.1 seconds later, so that the creature just
// put down isn't offered straight back.
void UIManager::OnPlayerDroppedMogwick(Ref<MogwickEntity> creature) {
  if (!interactionButton || !_interactionDetector) return;
  ShowInteractionButton(false);
  _interactionDetector->ForceRemoveInteractable(creature);
  Tweens::DelayedCall(this, OFFER_AFTER_DROP, [this, creature] { OfferNearbyBut(creature); });
}

// Takes the first usable object in the detector's own order, whatever its distance. If none is
// left, null goes on and hides the button.
void UIManager::OfferNearbyBut(Ref<IInteractable> dropped) {
  if (!_interactionDetector) return;
  for (const Ref<IInteractable>& nearby : _interactionDetector->GetNearbyInteractables()) {
    if (nearby != dropped && CanInteractWithObject(nearby)) return OnCurrentInteractableChanged(nearby);
  }
  OnCurrentInteractableChanged(nullptr);
}

void UIManager::OnInteractionButtonClicked() {
  if (!_localPlayer || !_interactionDetector) return;
  const Ref<IInteractable> current = _interactionDetector->GetCurrentInteractable();
  if (!current) return Log::Warning("No interactable found when button was clicked!");
  // Asked again at the press, since the state may have changed after the button was shown.
  if (!CanInteractWithObject(current)) return Log::Warning("Cannot interact with this object at the moment!");

  const auto creature = current.As<MogwickEntity>();
  // A creature of one's own is sold through the popup; the other interactions go through the
  // player.
  if (creature && Owns(*creature)) return OpenSellMogwickPopup(creature);
  _localPlayer->TryInteract();
}

void UIManager::OpenSellMogwickPopup(Ref<MogwickEntity> creature) {
  if (const auto popup = UISystem::I()->ShowPanelAdditive<SellMogwickPopup>()) {
    popup->SetupSellData(creature, _localPlayer);
  }
}

}  // namespace Kettlemoor

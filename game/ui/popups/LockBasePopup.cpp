/*
 * Offers a short lock or a longer one paid for with an ad, and reports the choice through two
 * events. Button listeners are added in `OnEnable` and cleared in `OnDisable`, together with the
 * events' subscribers, so nothing piles up over repeated showings. Whoever opens the popup must
 * therefore subscribe anew each time.
 */
#include "game/ui/popups/LockBasePopup.h"

#include "game/ads/NativeImmersFollowDevice.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/ui/Feedback.h"
#include "sdk/mediation/controls/RewardControl.h"

namespace Kettlemoor {
namespace {

// The card is a column, so a button the caller adds to the returned object lands below the text.
// The text has a fixed height of 96, which keeps the buttons of both cards level even if one text
// wraps and the other does not.
Ref<SceneObject> AddChoice(Element row, Sprite backing, std::string_view icon, std::string heading, std::string text) {
  const auto card = Sized(AddCard(row, std::move(backing)), FILL, FIT);
  AsColumn(card, 10, {24, 36, 24, 28});
  AddIcon(card, icon, 180);
  AddLabel(card, std::move(heading), Theme::Outlined.Sized(48));
  Sized(AddLabel(card, std::move(text), Theme::Body.Sized(32)), FILL, 96);
  return card->GetObject();
}

}  // namespace

void LockBasePopup::OnEnable() {
  ShowPopup();
  btnClose->onClick.Add(this, &LockBasePopup::OnCloseButton);
  btnLock->onClick.Add(this, &LockBasePopup::OnLockButtonPressedAction);
  btnlockByAD->onClick.Add(this, &LockBasePopup::OnLockByADButtonPressedAction);
}

void LockBasePopup::OnDisable() {
  Popup::OnDisable();
  OnLockButtonPressed.Clear();
  OnLockByADButtonPressed.Clear();
  for (const Ref<Button>& button : {btnClose, btnLock, btnlockByAD}) button->onClick.Clear();
}

void LockBasePopup::OnCloseButton() { CloseAfterHidingAd<LockBasePopup>(); }

void LockBasePopup::OnLockButtonPressedAction() {
  const auto lock = [this] {
    // The event comes before the close, because `OnDisable` clears its subscribers.
    OnLockButtonPressed();
    OnCloseButton();
  };
  AfterInterstitial(TrackingParamCustom::Location::none, {this, lock});
}

// Closes the popup whether or not the reward was earned; only an earned one raises the event. The
// controls go off before the ad is asked for, against a second tap meanwhile.
void LockBasePopup::OnLockByADButtonPressedAction() {
  const auto onResult = [this](bool rewarded) {
    if (rewarded) {
      OnLockByADButtonPressed();
    } else {
      ShowRewardFailed();
    }
    OnCloseButton();
  };
  SetControlsOn(false);
  Mediation::RewardControl::I()->Show(Action<bool>{this, onResult});
}

Ref<SceneObject> MakeLockBasePopup() {
  const PopupParts frame = PopupFrame("LockBasePopup", "Lock Base");
  const auto popup = AddPopup<LockBasePopup>(frame);
  popup->btnClose = frame.close;
  AddLabel(frame.body, "Nobody can steal from a locked base.");

  const auto choices = AddRow(frame.body);
  const auto plain = AddChoice(choices, "ui/card_blue", "lock", "Quick Lock", "Shuts the door for a short while");
  popup->btnLock = AddButton(plain, "LockButton", "Lock", Theme::Confirm.Sized(FILL));
  const auto longer = AddChoice(choices, "ui/card_gold", "lock_time", "Long Lock",
                                fmt::format("Keeps it shut for {:.0f} seconds", PlayerBase::AD_LOCK_DURATION));
  popup->btnlockByAD = AddButton(longer, "LockByAdButton", "Lock", Theme::Special.Sized(FILL), "ad");

  // The choice cards carry their own buttons, so the footer would stand empty.
  frame.footer->SetActive(false);
  AddImmersiveAd(frame);
  return frame.root;
}

}  // namespace Kettlemoor

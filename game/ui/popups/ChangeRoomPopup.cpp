/*
 * Asks whether to move to another room, and makes the move by saving, drawing a new player id and
 * restarting the game. The three buttons lead back to the settings, back to the game, or through
 * an interstitial to `ChangeRoom`. The native ad object is switched on at each showing and off
 * again in `ClosePopup`.
 */
#include "game/ui/popups/ChangeRoomPopup.h"

#include "app/monitor/GameData.h"
#include "engine/platform/Random.h"
#include "game/ads/NativeImmersFollowDevice.h"
#include "game/gameplay/session/GameController.h"
#include "game/ui/loading/TransitionLoading.h"
#include "game/ui/popups/SettingsPopup.h"

namespace Kettlemoor {
namespace {

constexpr float TRANSITION_SECONDS = 1;

}  // namespace

void ChangeRoomPopup::OnEnable() {
  ShowPopup();
  if (nativeImmerObj) nativeImmerObj->SetActive(true);
}

void ChangeRoomPopup::OnStart() {
  btnResume->onClick.Add(this, &ChangeRoomPopup::ResumeButtonPressed);
  btnClose->onClick.Add(this, [this] { ClosePopup(); });
  btnChangeNow->onClick.Add(this, &ChangeRoomPopup::OnChangeRoomNowPressed);
}

// Asked for here rather than in a button's handler, so the banner does not depend on which way the
// popup was closed.
void ChangeRoomPopup::OnDisable() {
  Popup::OnDisable();
  ShowPlayBanner();
}

// The ad object is hidden at once, ahead of the delayed close. The inner call is the template from
// `Popup`, not this method, so it does not recurse.
void ChangeRoomPopup::ClosePopup() {
  if (nativeImmerObj) nativeImmerObj->SetActive(false);
  AfterCloseDelay({this, [this] { ClosePopup<ChangeRoomPopup>(); }});
}

// The settings popup has to go too, or the player would land there instead of in the game.
void ChangeRoomPopup::ResumeButtonPressed() {
  const auto closeBoth = [this] {
    ClosePopup<ChangeRoomPopup>();
    ClosePopup<SettingsPopup>();
  };
  AfterHidingAd({this, closeBoth});
}

void ChangeRoomPopup::OnChangeRoomNowPressed() {
  if (!AreControlsOn()) return;
  AfterInterstitial(TrackingParamCustom::Location::change_room_popup, {this, &ChangeRoomPopup::ChangeRoom});
}

// The id changes only now, between the save and the restart: while the game runs, the base of that id writes the
// player's saved slots.
void ChangeRoomPopup::ChangeRoom() {
  const Ref<GameController> controller = GameController::I();
  controller->SavePlayerData();
  // The draw takes no account of the present id, so the same one can come up again.
  GameData::I()->SetLocalPlayerId(Random::Range(0, GameController::STARTING_BASES));
  // Goes up before the restart, so that the transition is already showing while the bases are set
  // up anew.
  TransitionLoading::I()->Show(TRANSITION_SECONDS);
  controller->RestartGame();
  ClosePopup();
  ClosePopup<SettingsPopup>();
}

Ref<SceneObject> MakeChangeRoomPopup() {
  const PopupParts frame = PopupFrame("ChangeRoomPopup", "Change Room");
  const auto popup = AddPopup<ChangeRoomPopup>(frame);
  popup->btnClose = frame.close;

  const auto journey = AddWell(frame.body, "ui/well_dark");
  AsRow(journey, 44, All(64));
  AddIcon(journey, "home", 200);
  AddImage(journey, "ui/arrow", Vec2{120});
  AddIcon(journey, "door", 200);
  AddLabel(frame.body, "Meet seven new neighbours!", Theme::Heading);
  AddLabel(frame.body, "Your money and the mogwicks in your base move with you.");

  popup->btnResume = AddButton(frame.footer, "ResumeButton", "Resume", Theme::Neutral.Sized(FILL));
  popup->btnChangeNow = AddButton(frame.footer, "ChangeNowButton", "Change Now", Theme::Confirm.Sized(470), "door");
  popup->nativeImmerObj = AddImmersiveAd(frame)->GetObject();
  return frame.root;
}

}  // namespace Kettlemoor

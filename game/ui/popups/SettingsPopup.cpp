/*
 * Connects the settings controls to the saved options, the audio server and the player's name. The
 * switches are refreshed from the saved data at each enable, while the listeners and the first
 * display of the name are set up in `OnStart`. A sound or music change passes through one setter
 * that saves it, redraws the switch and applies it to the audio. Both close buttons share one
 * handler, which hides the immersive ad first.
 */
#include "game/ui/popups/SettingsPopup.h"

#include "app/monitor/GameData.h"
#include "game/ads/NativeImmersFollowDevice.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/session/GameController.h"
#include "game/ui/popups/ChangeRoomPopup.h"
#include "sdk/audio/AudioServer.h"

namespace Kettlemoor {
namespace {

constexpr size_t LONGEST_NAME = 16;

// Builds one row of icon, caption and switch. The caption fills the spare width, which pushes the
// switch to the far end, and also names the object: "Sound" gives "SoundToggle".
Ref<ToggleButton> AddSwitch(Element list, const std::string& caption, std::string_view icon) {
  const auto row = AddRow(list);
  AddIcon(row, icon);
  FillWidth(AddLabel(row, caption, Theme::Heading.Left()));
  const auto toggle = AsButton(AddImage(row, "ui/toggle_off"), caption + "Toggle")->GetObject()->Add<ToggleButton>();
  toggle->toggledSprite = "ui/toggle_on";
  toggle->defaultColor = Colors::White;
  toggle->ValidateComponents();
  return toggle;
}

}  // namespace

void SettingsPopup::OnEnable() {
  Popup::OnEnable();
  SetupToggleButton();
  GameController::I()->ShowBanner(false);
}

void SettingsPopup::OnStart() {
  ShowName();
  InputPlayerName->onEndEdit.Add(this, &SettingsPopup::SetName);
  btnClose->onClick.Add(this, &SettingsPopup::OnCloseButton);
  btnClose2->onClick.Add(this, &SettingsPopup::OnCloseButton);
  btnChangeRoom->onClick.Add(this, &SettingsPopup::OnChangeRoomPressed);
  btnSound->onToggleOn.Add(this, &SettingsPopup::SetSoundOn);
  btnSound->onToggleOff.Add(this, &SettingsPopup::SetSoundOff);
  btnMusic->onToggleOn.Add(this, &SettingsPopup::SetMusicOn);
  btnMusic->onToggleOff.Add(this, &SettingsPopup::SetMusicOff);
}

void SettingsPopup::ShowName() {
  // Without a local base there is no name to show, and the field keeps its text.
  if (const Ref<PlayerBase> base = GameController::I()->GetLocalPlayerBase()) InputPlayerName->SetText(base->ownerName);
}

void SettingsPopup::SetName(const std::string& name) {
  if (!GameController::IsInstanceValid()) return;  // An edit also ends when the game quits.
  // Trimming serves only this test. An entry of three spaces brings the current name back into the
  // field, while any other text is passed on as typed.
  if (Trimmed(name).empty()) return ShowName();
  GameController::I()->SetName(name);
}

// Each switch is checked for null, so a layout may leave one out here; `OnStart` does need the
// sound and music switches.
void SettingsPopup::SetupToggleButton() {
  if (btnSound) btnSound->SetToggleState(GameData::I()->IsSoundOn());
  if (btnMusic) btnMusic->SetToggleState(GameData::I()->IsMusicOn());
  if (btnVibration) btnVibration->SetToggleState(GameData::I()->IsVibrationOn());
}

void SettingsPopup::SetSound(bool on) {
  GameData::I()->SetIsSoundOn(on);
  btnSound->SetToggleState(on);
  // Applied at once, so the change is heard while the popup is still open. `SetMusic` follows the
  // same steps.
  AudioServer::I()->SetSFX(on ? 1 : 0);
}

void SettingsPopup::SetMusic(bool on) {
  GameData::I()->SetIsMusicOn(on);
  btnMusic->SetToggleState(on);
  AudioServer::I()->SetMusic(on ? 1 : 0);
}

// This popup is not closed first, so the room popup opens in addition to it.
void SettingsPopup::OnChangeRoomPressed() { UISystem::I()->ShowPanelAdditive<ChangeRoomPopup>(); }

Ref<SceneObject> MakeSettingsPopup() {
  const PopupParts frame = PopupFrame("SettingsPopup", "Settings");
  const auto popup = AddPopup<SettingsPopup>(frame);
  popup->btnClose = frame.close;

  const auto nameRow = AddRow(frame.body);
  AddIcon(nameRow, "person", 104);
  popup->InputPlayerName = AddInputField(nameRow, "NameField", "Your name");
  popup->InputPlayerName->characterLimit = LONGEST_NAME;
  // The right inset of 96 keeps the text clear of the pencil, which is 64 wide and sits 24 from
  // the edge: 64 + 24 = 88, leaving 8 between them.
  popup->InputPlayerName->label->GetObject()->Parent()->Get<RectTransform>()->SetOffsets({32, 6}, {-96, -14});
  Anchor(AddIcon(popup->InputPlayerName, "pencil", 64), At::Right, {-24, 0});

  const auto switches = AddWell(frame.body);
  AsColumn(switches, 12, All(28));
  popup->btnSound = AddSwitch(switches, "Sound", "sound");
  popup->btnMusic = AddSwitch(switches, "Music", "music");
  popup->btnVibration = AddSwitch(switches, "Vibration", "vibration");

  popup->btnChangeRoom = AddButton(frame.footer, "ChangeRoomButton", "Change Room", Theme::Neutral.Sized(490), "door");
  // Takes the width that the 490 of the room button leaves in the footer.
  popup->btnClose2 = AddButton(frame.footer, "OkButton", "OK", Theme::Confirm.Sized(FILL));
  AddImmersiveAd(frame);
  return frame.root;
}

}  // namespace Kettlemoor

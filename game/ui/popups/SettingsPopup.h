#pragma once

#include "game/ui/controls/ToggleButton.h"
#include "game/ui/popups/Popup.h"

namespace Kettlemoor {

// The player's name, the sound and music switches, and the way to another room.
class SettingsPopup : public Popup {
 public:
  void SetName(const std::string& name);  // A blank one leaves the name as it was.
  void SetupToggleButton();
  void SetSoundOn() { SetSound(true); }
  void SetSoundOff() { SetSound(false); }
  void SetMusicOn() { SetMusic(true); }
  void SetMusicOff() { SetMusic(false); }
  void OnChangeRoomPressed();
  void OnCloseButton() { CloseAfterHidingAd<SettingsPopup>(); }

  Ref<InputField> InputPlayerName;
  Ref<Button> btnChangeRoom, btnClose, btnClose2;
  Ref<ToggleButton> btnSound, btnMusic, btnVibration;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void ShowName();
  void SetSound(bool on);
  void SetMusic(bool on);
};

Ref<SceneObject> MakeSettingsPopup();

}  // namespace Kettlemoor

#pragma once

#include "game/ui/popups/Popup.h"

namespace Kettlemoor {

// Confirms a move to another room: new opponents, and the player's base in one of the four starting places.
class ChangeRoomPopup : public Popup {
 public:
  using Popup::ClosePopup;
  void ClosePopup();           // Back to the settings.
  void ResumeButtonPressed();  // Back to the game.
  void OnChangeRoomNowPressed();

  Ref<Button> btnChangeNow, btnResume, btnClose;
  Ref<SceneObject> nativeImmerObj;  // Optional.

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void ChangeRoom();
};

Ref<SceneObject> MakeChangeRoomPopup();

}  // namespace Kettlemoor

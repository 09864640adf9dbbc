#pragma once

#include "game/ui/popups/Popup.h"

namespace Kettlemoor {

// Asks how to lock the player's base. It locks nothing itself: whoever shows it adds the two actions, which last for
// that showing.
class LockBasePopup : public Popup {
 public:
  void OnCloseButton();
  void OnLockButtonPressedAction();
  void OnLockByADButtonPressedAction();

  Event<> OnLockButtonPressed;
  Event<> OnLockByADButtonPressed;

  Ref<Button> btnClose, btnLock, btnlockByAD;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

Ref<SceneObject> MakeLockBasePopup();

}  // namespace Kettlemoor

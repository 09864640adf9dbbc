#pragma once

#include "game/ui/popups/Popup.h"

namespace Kettlemoor {

// Invites the player to rate the game in the store.
class RatePopup : public Popup {
 public:
  void Skip();
  void Rate();

  Ref<Button> btnNoThank, btnRate, btnClose;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Close() { ClosePopup<RatePopup>(); }
};

Ref<SceneObject> MakeRatePopup();

}  // namespace Kettlemoor

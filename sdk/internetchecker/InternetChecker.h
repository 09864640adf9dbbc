#pragma once

#include "sdk/core/PromptPause.h"
#include "sdk/core/SingletonComponent.h"

namespace Engine {
class Button;
}

namespace Kivra::Extensions {

class InternetCheckerPopup : public Component {
 public:
  void TryAgainBtnClick();

  Ref<Button> tryAgainBtn;

 protected:
  void OnStart() override;
};

// Blocks play while the device is offline. It checks at the start and whenever the focus comes back.
class InternetChecker : public SingletonComponent<InternetChecker> {
 public:
  static bool HasInternetConnection();
  static bool HasTurnOffInternet() { return !HasInternetConnection(); }

  void CheckInternetConnection();    // Shows or hides the popup in the next frame, and leaves time alone.
  void RecheckInternetConnection();  // Does so at once, through `Show`.
  void SetCanCheckInternet(bool canCheck);

  void Show(bool isShowing);  // Game time stands still while it shows.
  static void ShowPopup(bool isShowing);

  Ref<InternetCheckerPopup> internetCheckerPopup;
  bool isCheckAtStartup = true;
  bool canCheckInternet = true;
  bool isCheckOnApplicationFocus = true;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnApplicationFocus(bool focused) override;

 private:
  Ref<SceneObject> RequirePopup() const;

  PromptPause pause_;
};

Ref<InternetChecker> MakeInternetChecker();

}  // namespace Kivra::Extensions

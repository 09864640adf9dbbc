#pragma once

#include "game/Game.h"
#include "widgets/PopupFrame.h"

namespace Kettlemoor {

// Shortly after its screen opens, shows the immersive ad over the layout object that suits the device, and hides it on
// `HIDE_NATIVE_IMMER`.
class NativeImmersFollowDevice : public Component {
 public:
  void ShowNativeImmersive();
  void HideNativeImmersiveAction();
  void HideNativeImmersiveActionDelay();

  Ref<SceneObject> nativeImmerLayoutH464, nativeImmerLayoutW600, nativeImmerLayoutW300;
  float delayTimeShowNativeImmersive = 0.1f;
  float delayTimeHideNativeImmersive = 3;
  bool isApplyDelayTimeHide = false;  // Whether the ad goes by itself after that long.

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine ShowNativeImmersiveRoutine();
  void SwitchLayoutsOff();
  void HideAd();
};

// Gives a popup a place for the immersive ad, with its three layout objects: under the panel, or beside it in a
// landscape window. The panel makes room, so the ad covers no control.
Ref<NativeImmersFollowDevice> AddImmersiveAd(const PopupParts& frame);

}  // namespace Kettlemoor

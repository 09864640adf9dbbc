#pragma once

#include <string>

#include "engine/platform/DateTime.h"
#include "game/Game.h"
#include "sdk/uisystem/CanvasFollowDevice.h"

namespace Kettlemoor {

// Picks the immersive layout that suits the screen, when asked to, and can hide the ad as soon as it comes up.
class NativeImmersCustom : public Component {
 public:
  static DateTime& realtimeShowNativeImmersive();  // When the component first ran.

  std::string GetDeviceNameByResolution(float width, float height) const;
  void SetNativeImmersiveFollowDevice();
  void HideNativeImmersiveAction();
  void StopRoutineHideNativeImmersive();
  bool CheckTimeShowNativeImmersive() const;

  Ref<CanvasFollowDevice> canvasFollowDevice;

 protected:
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace Kettlemoor

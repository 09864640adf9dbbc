#pragma once

#include "sdk/core/SingletonComponent.h"

namespace Kivra::Privacy {

// The system's request for permission to track. This platform has none, so a request ends at once, unanswered.
class AppTrackingTransparency : public SingletonComponent<AppTrackingTransparency> {
 public:
  static bool IsAccessBlockedAtTheDeviceLevel() { return false; }
  static bool IsConsentGranted() { return true; }
  static bool atTrackingDone();
  static Action<bool>& onRequestDone();  // Runs once.

  void Request();

  bool requestOnStart = false;
  float delayTimeRequest = 1;
  bool isChecked = false;
  bool _isOSVersionReady = false;

 protected:
  void OnStart() override;
};

}  // namespace Kivra::Privacy

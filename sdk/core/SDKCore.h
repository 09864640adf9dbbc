#pragma once

#include <stdexcept>

#include "sdk/core/SingletonComponent.h"

namespace Kivra::Core {

// The SDK's root component. It lasts the whole run, fixes the frame rate and hosts other services' routines.
class SDKCore : public SingletonComponent<SDKCore> {
 public:
  void SetTargetFrameRate(int frameRate);

  // Goes by what the device reports, since a probe would block the frame.
  static bool CheckInternetConnection();
  // Checks at once and then every five real seconds: `onComplete` hears false after each wait, and true at the end.
  static void WaitCheckInternetConnection(Action<bool> onComplete);

  int targetFrameRate = 60;

 protected:
  void OnCreate() override;
};

struct NotInstallException : std::logic_error {
  NotInstallException() : std::logic_error("The module is not installed") {}
};

struct NotUseException : std::logic_error {
  NotUseException() : std::logic_error("The module is not used") {}
};

}  // namespace Kivra::Core

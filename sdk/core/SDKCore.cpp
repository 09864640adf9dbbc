/*
 * Sets up the root component and tells whether the device is online. Waiting for a connection is a
 * routine of the scheduler that repeats the same check, and it needs no instance of the component.
 */
#include "sdk/core/SDKCore.h"

#include "engine/core/Scheduler.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra::Core {
namespace {

constexpr float RECHECK_SECONDS = 5;

Routine AwaitConnection(Action<bool> onComplete) {
  while (!SDKCore::CheckInternetConnection()) {
    co_await RealSeconds{RECHECK_SECONDS};
    // Offline at 0 and 5 seconds but online at 10, the callback hears false at 5, then false and
    // true at 10.
    onComplete(false);
  }
  onComplete(true);
}

}  // namespace

void SDKCore::OnCreate() {
  SingletonComponent::OnCreate();
  // The base call has already discarded a duplicate, which must not apply its own frame rate.
  if (!IsInstance()) return;
  Self().KeepAcrossScenes();
  SetTargetFrameRate(targetFrameRate);
}

void SDKCore::SetTargetFrameRate(int frameRate) {
  targetFrameRate = frameRate;
  Screen::Current().targetFrameRate = frameRate;
}

bool SDKCore::CheckInternetConnection() {
  KivraLogger::LogInfo("[Kivra] Checking internet connection");
  if (!Device::Current().isInternetReachable) {
    KivraLogger::LogWarning("[Kivra] No internet connection");
    return false;
  }
  KivraLogger::LogInfo("[Kivra] Internet connection established");
  return true;
}

void SDKCore::WaitCheckInternetConnection(Action<bool> onComplete) {
  Scheduler::Run(AwaitConnection(std::move(onComplete)));
}

}  // namespace Kivra::Core

/*
 * Ends a tracking request at once with false while the OS flag is unset, and keeps the result in
 * per-run state.
 */
#include "sdk/privacy/AppTrackingTransparency.h"

#include "sdk/core/KivraLogger.h"

namespace Kivra::Privacy {
namespace {

struct TrackingRequest {
  bool isDone = false;
  Action<bool> onDone;
};

}  // namespace

bool AppTrackingTransparency::atTrackingDone() { return PerRun<TrackingRequest>().isDone; }
Action<bool>& AppTrackingTransparency::onRequestDone() { return PerRun<TrackingRequest>().onDone; }

void AppTrackingTransparency::OnStart() {
  if (requestOnStart) Request();
}

void AppTrackingTransparency::Request() {
  TrackingRequest& request = PerRun<TrackingRequest>();
  request.isDone = false;
  isChecked = true;
  if (_isOSVersionReady) return;
  KivraLogger::LogInfo("[Kivra] AppTrackingTransparency: OS version not ready", "Policy");
  // Emptied before the call, so the callback runs once and may set a successor. During it,
  // atTrackingDone() is still false.
  std::exchange(request.onDone, nullptr)(false);
  request.isDone = true;
}

}  // namespace Kivra::Privacy

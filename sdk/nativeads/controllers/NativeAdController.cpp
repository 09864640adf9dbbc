/*
 * Runs the load cycle for the derived controllers: `Load` checks and marks, `StartLoad` asks the
 * platform, and `OnResult` leads either to the derived handler or to `Fail`, which loads again
 * after a wait.
 */
#include "sdk/nativeads/controllers/NativeAdController.h"

#include "engine/platform/Log.h"

namespace Kivra::Extensions::NativeAds {

void NativeAdController::Load(int retryCount) {
  if (rules_.oneLoadAtATime && _isLoading) return;
  if (!HasAdUnitIds()) return Log::Error(rules_.missingIdsError);
  MarkAndStart(_isLoading, [&] { return StartLoad(retryCount); });
}

void NativeAdController::LoadThen(Action<> action) {
  // Queued before the load, so that an answer given within `Load` finds it. It stays queued
  // through failures until a load succeeds.
  onceLoaded_.Add(std::move(action));
  Load();
}

void NativeAdController::Fail(int retryCount, const std::string& message) {
  _isLoading = false;
  if (retryCount >= MaxRetries) return ReportFailure(message);
  // With `MaxRetries` 3, counts 0, 1 and 2 wait 1, 3 and 5 seconds, and the failure of count 3 is
  // reported.
  StartRoutine(RetryAfter(2 * retryCount + 1, [this, retryCount] { Load(retryCount + 1); }));
}

}  // namespace Kivra::Extensions::NativeAds

#pragma once

#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "sdk/nativeads/NativeAds.h"

// The steps of a load that the controllers and `CompatAdsManager` share.
namespace Kivra::Extensions::NativeAds {

// Calls a list of one-shot listeners. Those that they add wait for the next time.
template <class... Args>
void RaiseOnce(Event<Args...>& listeners, std::type_identity_t<Args>... args) {
  std::exchange(listeners, {})(args...);
}

// Sets the mark for a load, and takes it back when `start` throws or reports that it asked the platform for nothing.
template <class F>
void MarkAndStart(bool& isLoading, F start) {
  isLoading = true;
  try {
    if (!start()) isLoading = false;
  } catch (...) {
    isLoading = false;
    throw;
  }
}

// The wait counts game time.
inline Routine RetryAfter(int seconds, std::function<void()> load) {
  co_await Seconds{static_cast<float>(seconds)};
  load();
}

}  // namespace Kivra::Extensions::NativeAds

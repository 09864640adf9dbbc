#pragma once

#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Fault.h"
#include "sdk/analytics-platform/AnalyticsPlatform.h"

namespace Kivra::AnalyticsPlatform {

// Callbacks that wait for one answer.
template <class... Args>
class Waiters {
 public:
  void Add(Action<Args...> waiter) { waiting_.push_back(std::move(waiter)); }
  void Clear() { waiting_.clear(); }

  // Answers and forgets those waiting now, in order. One that fails is reported and does not hold up the others.
  void Answer(Args... args) {
    for (const Action<Args...>& waiter : std::exchange(waiting_, {})) Guarded([&] { waiter(args...); });
  }

 private:
  std::vector<Action<Args...>> waiting_;
};

}  // namespace Kivra::AnalyticsPlatform

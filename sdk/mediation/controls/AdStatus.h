#pragma once

#include <cstdint>

namespace Kivra::Mediation {

// When a group may show its next ad. It counts whole seconds of the wall clock, so pausing the game does not stop it.
struct AdStatus {
  bool IsIntervalReady() const;
  float GetIntervalSec() const;  // What is left of the interval; negative once it has passed.
  // Starts the interval `secAdd` seconds from now.
  void SetLastShowTime(int64_t secAdd = 0);

  int64_t LastShowTimeTick = 0;  // UTC.
  float IntervalSec = 1;
  int64_t setAtTick = 0;  // When `SetLastShowTime` ran. A clock from before that ends the interval.
};

}  // namespace Kivra::Mediation

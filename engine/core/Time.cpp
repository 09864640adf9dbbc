/*
 * Moves both clocks on by a frame. The cap precedes the scale: 0.5 real seconds at scale 2 add
 * about 0.667 game seconds.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

Time::State Time::state_;

void Time::Advance(double realSeconds) {
  const double gameSeconds = std::min<double>(realSeconds, MAX_DELTA) * state_.scale;
  state_.now += gameSeconds;
  state_.realNow += realSeconds;
  state_.delta = static_cast<float>(gameSeconds);
  state_.realDelta = static_cast<float>(realSeconds);
  ++state_.frame;
}

}  // namespace Engine

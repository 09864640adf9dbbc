#pragma once

#include <cstdint>

namespace Engine {

// The frame clocks, in seconds since the run began. Game time follows the time scale; real time does not.
class Time {
 public:
  static constexpr float FIXED_STEP = 0.02f;
  static constexpr float MAX_DELTA = 1.0f / 3;  // A longer hitch does not count in full as game time.
  // Frame times that should add up to a duration can fall short of it by this much, through rounding.
  static constexpr double TOLERANCE = 1e-5;

  static float Now() { return static_cast<float>(state_.now); }
  static float RealNow() { return static_cast<float>(state_.realNow); }
  static double PreciseNow() { return state_.now; }
  static double PreciseRealNow() { return state_.realNow; }
  static float Delta() { return state_.delta; }
  static float RealDelta() { return state_.realDelta; }
  static int64_t Frame() { return state_.frame; }

  static float Scale() { return state_.scale; }
  static void SetScale(float scale) { state_.scale = scale > 0 ? scale : 0; }

 private:
  friend class Runtime;

  struct State {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frame = 0;
  };

  static void Advance(double realSeconds);

  static State state_;
};

}  // namespace Engine

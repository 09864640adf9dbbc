#pragma once

#include <vector>

namespace Engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

float Evaluate(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);

// A Hermite curve through keys in time order; it holds its end values outside them.
struct Curve {
  struct Key {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
  };

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
  float Evaluate(float time) const;

  std::vector<Key> keys;
};

}  // namespace Engine

/*
 * Computes easing functions over 0 to 1, and curves through timed keys. Most easings come from an
 * "in" form that is mirrored for "out" and joined from two halves for "in-out"; elastic and bounce
 * have formulas of their own. A curve blends the two keys around a time with a cubic that follows
 * their tangents, and holds the end values outside them.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Four parabolas that meet at 1. As 7.5625 is 2.75 squared, the first gives 1 at t = 1 / 2.75,
// where the second gives 0.25 + 0.75.
float Bounce(float t) {
  const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  // Makes the ends exact: the elastic formula would give about 1.0005 at t = 1.
  if (t <= 0 || t >= 1) return Clamp01(t);

  // Each family is given by its "in" form.
  const auto sine = [](float x) { return 1 - std::cos(x * PI / 2); };
  const auto quad = [](float x) { return x * x; };
  const auto cubic = [](float x) { return x * x * x; };
  const auto quart = [](float x) { return x * x * x * x; };
  // Goes below 0 while x is less than pull / (pull + 1).
  const auto back = [](float pull) { return [pull](float x) { return x * x * ((pull + 1) * x - pull); }; };
  const auto out = [t](auto in) { return 1 - in(1 - t); };
  // For quad at t = 0.75 this is 1 - 0.25 / 2 = 0.875.
  const auto inOut = [t](auto in) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };

  // clang-format off
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return sine(t);
    case Ease::OutSine: return out(sine);
    case Ease::InOutSine: return inOut(sine);
    case Ease::InQuad: return quad(t);
    case Ease::OutQuad: return out(quad);
    case Ease::InOutQuad: return inOut(quad);
    case Ease::InCubic: return cubic(t);
    case Ease::OutCubic: return out(cubic);
    case Ease::InOutCubic: return inOut(cubic);
    case Ease::InQuart: return quart(t);
    case Ease::OutQuart: return out(quart);
    case Ease::InOutQuart: return inOut(quart);
    case Ease::InBack: return back(overshoot)(t);
    case Ease::OutBack: return out(back(overshoot));
    // Halving the form also halves its dip, so the pull is raised: 1.7 alone dips to about -0.1,
    // and so does 1.7 * 1.525 once halved.
    case Ease::InOutBack: return inOut(back(overshoot * 1.525f));
    case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * PI / 3);
    case Ease::OutBounce: return Bounce(t);
  }
  // clang-format on
  return t;
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
  return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key later than the time, so the keys must be sorted. The span below is then
  // above 0 even where keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& from = next[-1];
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  // Tangents are value per unit of time, hence the factor `span`. With both at 0 only the smooth
  // step remains.
  return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) +
         span * t * (1 - t) * (from.outTangent * (1 - t) - next->inTangent * t);
}

}  // namespace Engine

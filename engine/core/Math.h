#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <numbers>

namespace Engine {

// x grows to the right and y upwards, in the world, on canvases and on the screen. Angles are degrees, anticlockwise.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180;
inline constexpr float RAD_TO_DEG = 180 / std::numbers::pi_v<float>;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * RAD_TO_DEG; }
inline Vec2 DirectionAt(float degrees) { return {std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)}; }
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }  // A quarter turn anticlockwise.

// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) { return Length(v) > 1e-5f ? v / Length(v) : Vec2{0}; }

template <class T>
T LerpUnclamped(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
template <class T>
T Lerp(const T& a, const T& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

inline bool Approximately(float a, float b) {
  return std::abs(a - b) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

// Saturates at the ends of the int range; not-a-number gives 0.
template <class T>
int SaturateToInt(T value) {
  if (value >= static_cast<T>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<T>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return value == value ? static_cast<int>(value) : 0;
}
inline int SaturatingAdd(int a, int b) { return SaturateToInt(int64_t{a} + b); }

// Halves go to the even neighbour.
inline int RoundToInt(double value) { return SaturateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return SaturateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return SaturateToInt(std::ceil(value)); }

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

// Without area when the two do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

// Maps a local point p to x * p.x + y * p.y + origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float c = std::cos(degrees * DEG_TO_RAD);
    const float s = std::sin(degrees * DEG_TO_RAD);
    return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
  }
  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& o) const { return {Direction(o.x), Direction(o.y), *this * o.origin}; }

  // A map that has collapsed (scale 0) sends every point back to the local origin.
  Affine Inverse() const;
  Rect Bounds(const Rect& local) const;
};

}  // namespace Engine

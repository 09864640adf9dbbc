/*
 * Turns waypoints into a chain of short straight pieces and finds points on it by share of length.
 * CatmullRom samples the spline and passes each sample to Extend, which records the running
 * length. At searches those lengths, so equal fractions cover equal distances.
 */
#include "engine/tween/Polyline.h"

#include <glm/gtx/spline.hpp>

namespace Engine {
namespace {

constexpr int SEGMENTS_PER_SECTION = 10;

}  // namespace

Polyline Polyline::CatmullRom(std::vector<Vec2> waypoints) {
  // A repeated point would tie a loop in the spline.
  const auto coincide = [](Vec2 a, Vec2 b) { return Distance(a, b) < 1e-3f; };
  waypoints.erase(std::unique(waypoints.begin(), waypoints.end(), coincide), waypoints.end());

  const int last = static_cast<int>(waypoints.size()) - 1;
  // Clamping repeats the first and last waypoint where the spline asks for a neighbour beyond the
  // ends.
  const auto at = [&](int index) { return waypoints[std::clamp(index, 0, last)]; };
  Polyline line;
  for (int i = 0; i < last; ++i) {
    for (int segment = 0; segment < SEGMENTS_PER_SECTION; ++segment) {
      const float t = static_cast<float>(segment) / SEGMENTS_PER_SECTION;
      line.Extend(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
    }
  }
  line.Extend(waypoints.back());
  return line;
}

void Polyline::Extend(Vec2 point) {
  distances_.push_back(points_.empty() ? 0 : Length() + Distance(points_.back(), point));
  points_.push_back(point);
}

Vec2 Polyline::At(float fraction) const {
  const float distance = Clamp01(fraction) * Length();
  // The first length past `distance`, so the divisor below is above 0. Lengths 0, 3, 7 at fraction
  // 0.5 give distance 3.5 and next 2, an eighth of the way along the second piece.
  const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
  if (next == points_.size()) return points_.back();
  const float before = distances_[next - 1];
  return Lerp(points_[next - 1], points_[next], (distance - before) / (distances_[next] - before));
}

}  // namespace Engine

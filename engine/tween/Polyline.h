#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// A line through points, addressed by the share of its length.
class Polyline {
 public:
  // Follows the spline through `waypoints`, of which there is at least one.
  static Polyline CatmullRom(std::vector<Vec2> waypoints);

  float Length() const { return distances_.back(); }
  Vec2 At(float fraction) const;

 private:
  void Extend(Vec2 point);

  std::vector<Vec2> points_;
  std::vector<float> distances_;  // From the start to each point.
};

}  // namespace Engine

/*
 * Inverts affine maps and finds the upright box around a mapped rectangle.
 */
#include "engine/core/Math.h"

#include <glm/common.hpp>

namespace Engine {

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  if (!std::isnormal(determinant)) return {Vec2{0}, Vec2{0}, Vec2{0}};
  Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& local) const {
  const Vec2 size = local.Size();
  // A 2 by 2 square turned by 45 degrees spans 1.41 + 1.41 = 2.83 each way.
  return Rect::Around(*this * local.Centre(), glm::abs(x * size.x) + glm::abs(y * size.y));
}

}  // namespace Engine

/*
 * Overlap tests for circles and turned boxes, and their conversion to Box2D fixtures. Everything
 * rests on the push that parts two shapes: they overlap when it is not zero, so shapes that merely
 * touch do not. Circles are compared by the distance of their centres, boxes along the directions
 * of their sides, and a mixed pair by the point of the box nearest to the circle.
 */
#include "engine/physics/Geometry.h"

#include <glm/common.hpp>

namespace Engine {
namespace {

// Half the length of a box's shadow on a line.
float Reach(const Geometry& box, Vec2 direction) {
  return box.halfSize.x * std::abs(glm::dot(box.axis, direction)) +
         box.halfSize.y * std::abs(glm::dot(Perpendicular(box.axis), direction));
}

Vec2 NearestInBox(const Geometry& box, Vec2 point) {
  const Vec2 offset = point - box.centre;
  const Vec2 local{glm::dot(offset, box.axis), glm::dot(offset, Perpendicular(box.axis))};
  const Vec2 clamped = glm::clamp(local, -box.halfSize, box.halfSize);
  // An inside point is returned as it came, not rebuilt with rounding errors, because `PushOutOf`
  // compares it exactly to learn whether the centre lies inside.
  return clamped == local ? point : box.centre + box.axis * clamped.x + Perpendicular(box.axis) * clamped.y;
}

Vec2 PushFromPoint(Vec2 centre, Vec2 point, float reach) {
  const float distance = Distance(centre, point);
  if (distance >= reach) return Vec2{0};
  // Coinciding points give no direction, so the push then goes along +y.
  return (distance > 0 ? (centre - point) / distance : Vec2{0, 1}) * (reach - distance);
}

// Along the separating axis with the least overlap.
Vec2 PushBoxFromBox(const Geometry& moved, const Geometry& fixed) {
  Vec2 push{0};
  float least = std::numeric_limits<float>::max();
  for (const Vec2& axis : {fixed.axis, Perpendicular(fixed.axis), moved.axis, Perpendicular(moved.axis)}) {
    const float apart = glm::dot(moved.centre - fixed.centre, axis);
    const float depth = Reach(moved, axis) + Reach(fixed, axis) - std::abs(apart);
    if (depth <= 0) return Vec2{0};
    // The sign leads away from `fixed`: with centres at -3 along the axis and reaches of 2 and 2,
    // the depth is 1 and the push is -1.
    if (depth < least) push = axis * std::copysign(depth, apart);
    least = std::min(least, depth);
  }
  return push;
}

}  // namespace

Rect Geometry::Bounds() const {
  const Vec2 reach = round ? halfSize : Vec2{Reach(*this, {1, 0}), Reach(*this, {0, 1})};
  return {centre - reach, centre + reach};
}

bool Geometry::Overlaps(const Geometry& other) const { return PushOutOf(other) != Vec2{0}; }

Vec2 Geometry::PushOutOf(const Geometry& other) const {
  if (!round) return other.round ? -other.PushOutOf(*this) : PushBoxFromBox(*this, other);
  if (other.round) return PushFromPoint(centre, other.centre, halfSize.x + other.halfSize.x);

  const Vec2 nearest = NearestInBox(other, centre);
  if (nearest != centre) return PushFromPoint(centre, nearest, halfSize.x);
  // With its centre inside, the circle is treated as a square aligned with the box. A radius of 1,
  // centred 3 right of the middle of a box with half size 4, is pushed 1 + 4 - 3 = 2 to the right.
  return PushBoxFromBox({false, centre, halfSize, other.axis}, other);
}

b2Fixture* Geometry::AttachTo(b2Body& body) const {
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef fixture;
  fixture.friction = 0;
  if (round) {
    circle.m_p = ToB2(centre);
    circle.m_radius = halfSize.x;
    fixture.shape = &circle;
  } else {
    box.SetAsBox(halfSize.x, halfSize.y, ToB2(centre), std::atan2(axis.y, axis.x));
    fixture.shape = &box;
  }
  // Box2D copies the shape, so the locals may go. Without a density the fixture leaves the body's
  // mass alone.
  return body.CreateFixture(&fixture);
}

}  // namespace Engine

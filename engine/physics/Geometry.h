#pragma once

#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace Engine {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline b2AABB ToB2(const Rect& rect) { return {ToB2(rect.min), ToB2(rect.max)}; }

// A circle or a turned box.
struct Geometry {
  static Geometry Circle(Vec2 centre, float radius) { return {true, centre, Vec2{radius}}; }

  Geometry Shifted(Vec2 by) const { return {round, centre + by, halfSize, axis}; }
  float Thickness() const { return 2 * std::min(halfSize.x, halfSize.y); }
  bool IsCollapsed() const { return Thickness() < b2_linearSlop; }
  Rect Bounds() const;

  bool Overlaps(const Geometry& other) const;
  Vec2 PushOutOf(const Geometry& other) const;  // The shortest move that ends an overlap.
  b2Fixture* AttachTo(b2Body& body) const;

  bool round = false;
  Vec2 centre{0};
  Vec2 halfSize{0};
  Vec2 axis{1, 0};  // The direction of a box's width.
};

}  // namespace Engine

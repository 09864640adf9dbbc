#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Geometry.h"

namespace Engine {

class Body;

// An enabled collider as the world sees it: a leaf of the search tree and, for a solid, a fixture of the solver.
class Shape {
 public:
  static Geometry GeometryOf(const Collider& collider);

  Shape(Collider& collider, b2DynamicTree& tree, b2Body& ground);
  Shape(const Shape&) = delete;

  // Catches up with the object's transform.
  void Refresh();
  // For a change that the transform does not show: size, kind or body.
  void Invalidate();
  void Withdraw();

  bool IsWall() const { return fixture_ && !body_; }
  bool IsSolidPartOf(const Body& body) const { return fixture_ && body_ == &body; }

  const Ref<Collider> collider;
  const SceneObject& object;
  Collider::Kind kind = Collider::Kind::Solid;
  Geometry geometry;  // In the world.
  Rect bounds;
  bool moved = true;  // Since the last search for contacts.

 private:
  void PlaceLeaf();
  void DropFixture();

  b2DynamicTree& tree_;
  b2Body& ground_;
  Affine transform_;
  bool stale_ = true;
  int leaf_ = b2_nullNode;
  b2Fixture* fixture_ = nullptr;
  Body* body_ = nullptr;  // What holds the fixture, when the ground does not.
};

}  // namespace Engine

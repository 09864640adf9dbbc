#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/TriggerDelivery.h"

namespace Engine {

// The run's enabled bodies and colliders. The solver sees only the solids; triggers and queries use a tree of their
// own, so that they need no bodies and cost nothing while they stand still.
class PhysicsWorld {
 public:
  static PhysicsWorld& Current();
  PhysicsWorld();

  b2Body* Add(Body& body);
  void Remove(Body& body);
  Shape& Add(Collider& collider);
  void Remove(Shape& shape);

  void Step(float seconds);
  void Interpolate(float fractionOfStep);
  void FollowScriptedMoves();

  std::vector<Ref<Collider>> Overlap(const Geometry& area, LayerMask layers);
  // What is left of `move` when the body sets out at `from` and slides along the walls that it meets.
  Vec2 Sweep(const Body& body, Vec2 from, Vec2 move);

 private:
  template <class F>
  void ForEachOverlap(const Geometry& area, F visit) const;
  void RefreshShapes();
  void InvalidateShapesOf(const Body& body);
  void FindContacts();

  b2World solver_{b2Vec2_zero};
  b2Body* ground_;  // Holds the solids that have no body.
  b2DynamicTree tree_;
  std::vector<Body*> bodies_;
  std::vector<std::unique_ptr<Shape>> shapes_;
  std::vector<std::unique_ptr<Shape>> retired_;  // Kept until the next step, since a callback may be using them.
  TriggerDelivery triggers_;
};

}  // namespace Engine

/*
 * Holds the bodies and shapes of a run, steps the solver and finds which shapes touch. A step
 * takes in the moves that scripts wrote, lets the solver move the bodies between `BeginStep` and
 * `EndStep`, looks for contacts where things then stand, and calls the trigger hooks last. Shapes
 * catch up with their objects only in `RefreshShapes`, so whatever reads their geometry calls it
 * first.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/PerRun.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
constexpr float MIN_SWEEP_STRIDE = 0.02f;

bool MakeContact(const Shape& a, const Shape& b) {
  // Two solids are left to the solver and two sensors ignore each other, but two triggers do meet.
  return &a.object != &b.object && (a.kind != b.kind || a.kind == Collider::Kind::Trigger);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return PerRun<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() {
  const b2BodyDef ground;
  ground_ = solver_.CreateBody(&ground);
  solver_.SetAllowSleeping(false);
}

b2Body* PhysicsWorld::Add(Body& body) {
  bodies_.push_back(&body);
  // Solids that hang on the ground so far must change over to the new body at the next refresh.
  InvalidateShapesOf(body);

  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.fixedRotation = true;
  definition.position = ToB2(body.current_);
  return solver_.CreateBody(&definition);
}

void PhysicsWorld::Remove(Body& body) {
  if (std::erase(bodies_, &body) == 0) return;
  // Before the body goes, since destroying it also frees its fixtures, and the shapes would keep
  // dangling pointers.
  InvalidateShapesOf(body);
  solver_.DestroyBody(body.body_);
}

void PhysicsWorld::InvalidateShapesOf(const Body& body) {
  for (const auto& shape : shapes_) {
    if (&shape->object == &body.Self()) shape->Invalidate();
  }
}

Shape& PhysicsWorld::Add(Collider& collider) {
  return *shapes_.emplace_back(std::make_unique<Shape>(collider, tree_, *ground_));
}

void PhysicsWorld::Remove(Shape& shape) {
  shape.Withdraw();
  const auto entry = std::ranges::find(shapes_, &shape, &std::unique_ptr<Shape>::get);
  retired_.push_back(std::move(*entry));
  shapes_.erase(entry);
  // Last, because the exit hooks that run here may add or remove shapes, which would invalidate
  // `entry`.
  triggers_.Forget(shape);
}

template <class F>
void PhysicsWorld::ForEachOverlap(const Geometry& area, F visit) const {
  struct Visitor {
    bool QueryCallback(int leaf) {
      Shape& shape = *static_cast<Shape*>(tree.GetUserData(leaf));
      // The tree's boxes are larger than the shapes, so a hit there is only a candidate.
      if (!shape.geometry.IsCollapsed() && area.Overlaps(shape.geometry)) visit(shape);
      return true;
    }
    const b2DynamicTree& tree;
    const Geometry& area;
    F& visit;
  } visitor{tree_, area, visit};
  tree_.Query(&visitor, ToB2(area.Bounds()));
}

void PhysicsWorld::RefreshShapes() {
  for (const auto& shape : shapes_) shape->Refresh();
}

void PhysicsWorld::Step(float seconds) {
  // Ended contacts may still point at these shapes, but `Update` drops such contacts before it
  // looks at any shape.
  retired_.clear();
  FollowScriptedMoves();
  RefreshShapes();

  for (Body* body : bodies_) body->BeginStep(seconds);
  solver_.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  for (Body* body : bodies_) body->EndStep();

  RefreshShapes();
  FindContacts();
  triggers_.Deliver();
}

void PhysicsWorld::FindContacts() {
  std::vector<std::pair<Shape*, Shape*>> touching;
  for (const auto& shape : shapes_) {
    // A shape at rest does not search, yet a moving one finds it. When both moved, the pair is
    // listed twice, which `Update` tolerates.
    if (!shape->moved || shape->geometry.IsCollapsed()) continue;
    ForEachOverlap(shape->geometry, [&](Shape& other) {
      if (MakeContact(*shape, other)) touching.emplace_back(shape.get(), &other);
    });
  }
  triggers_.Update(touching);
  // Only now, since `Update` reads the flags to tell which contacts may have parted.
  for (const auto& shape : shapes_) shape->moved = false;
}

void PhysicsWorld::Interpolate(float fractionOfStep) {
  // First, because `ShowAt` writes the objects' positions and would wipe out a script's move.
  FollowScriptedMoves();
  for (Body* body : bodies_) body->ShowAt(fractionOfStep);
}

void PhysicsWorld::FollowScriptedMoves() {
  for (Body* body : bodies_) body->FollowScriptedMove();
}

std::vector<Ref<Collider>> PhysicsWorld::Overlap(const Geometry& area, LayerMask layers) {
  RefreshShapes();
  std::vector<std::pair<float, Ref<Collider>>> hits;
  ForEachOverlap(area, [&](const Shape& shape) {
    if (shape.kind == Collider::Kind::Sensor || !layers.Contains(shape.object.Layer())) return;
    hits.emplace_back(SqrLength(shape.geometry.centre - area.centre), shape.collider);
  });
  std::sort(hits.begin(), hits.end());

  std::vector<Ref<Collider>> colliders;
  for (auto& hit : hits) colliders.push_back(std::move(hit.second));
  return colliders;
}

Vec2 PhysicsWorld::Sweep(const Body& body, Vec2 from, Vec2 move) {
  RefreshShapes();
  std::vector<Geometry> solids;
  float stride = Body::MAX_SWEEP;
  for (const auto& shape : shapes_) {
    if (!shape->IsSolidPartOf(body)) continue;
    // The refreshed shape stands where its object does; this carries it to `from`. With the object
    // at x = 3 and `from` at x = 1, it shifts by -2.
    solids.push_back(shape->geometry.Shifted(from - shape->object.Position()));
    // Short enough that a wall always pushes the solid back to the side it came from.
    stride = std::clamp(shape->geometry.Thickness() / 4, MIN_SWEEP_STRIDE, stride);
  }

  Vec2 pushed{0};
  const int strides = CeilToInt(Length(move) / stride);
  for (int i = 1; i <= strides; ++i) {
    // Earlier pushes stay in force, which makes the body slide: if a wall stops a move of (1, 1)
    // at x = 0.4, `pushed` ends at (-0.6, 0) and (0.4, 1) is left.
    const Vec2 advance = move * (static_cast<float>(i) / strides);
    for (const Geometry& solid : solids) {
      ForEachOverlap(solid.Shifted(advance + pushed), [&](const Shape& other) {
        // Measured anew with the pushes so far, or two walls over the same spot would both push by
        // the full depth.
        if (other.IsWall()) pushed += solid.Shifted(advance + pushed).PushOutOf(other.geometry);
      });
    }
  }
  return move + pushed;
}

namespace Physics {

std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
  return PhysicsWorld::Current().Overlap(Geometry::Circle(centre, radius), layers);
}

void Step(float seconds) { PhysicsWorld::Current().Step(seconds); }
void Interpolate(float fractionOfStep) { PhysicsWorld::Current().Interpolate(fractionOfStep); }
void FollowScriptedMoves() { PhysicsWorld::Current().FollowScriptedMoves(); }

}  // namespace Physics
}  // namespace Engine

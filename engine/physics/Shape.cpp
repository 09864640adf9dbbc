/*
 * Keeps what the world knows of a collider in step with its object: a leaf of the search tree for
 * any kind, and a fixture for a solid that has not collapsed. `Refresh` rebuilds them only after
 * the transform has changed or `Invalidate` was called. The fixture hangs on the object's enabled
 * body if there is one, and on the ground otherwise.
 */
#include "engine/physics/Shape.h"

#include <glm/common.hpp>
#include <utility>

#include "engine/physics/Body.h"

namespace Engine {

Geometry Shape::GeometryOf(const Collider& collider) {
  const Affine& transform = collider.Self().LocalToWorld();
  const Vec2 centre = transform * collider.offset_;
  const Vec2 scale{Length(transform.x), Length(transform.y)};
  const Vec2 halfSize = glm::abs(collider.halfSize_) * scale;
  if (collider.outline_ == Collider::Outline::Circle) return Geometry::Circle(centre, std::max(halfSize.x, halfSize.y));
  return {false, centre, halfSize, scale.x > 0 ? transform.x / scale.x : Vec2{1, 0}};
}

Shape::Shape(Collider& collider, b2DynamicTree& tree, b2Body& ground)
    : collider(&collider), object(collider.Self()), tree_(tree), ground_(ground) {}

void Shape::Refresh() {
  const Affine& transform = object.LocalToWorld();
  // True for a turn or a change of scale, but not for a plain move, which alters the origin alone.
  const bool reshaped = stale_ || transform.x != transform_.x || transform.y != transform_.y;
  if (!reshaped && transform.origin == transform_.origin) return;

  transform_ = transform;
  stale_ = false;
  moved = true;
  kind = collider->GetKind();
  geometry = GeometryOf(*collider);
  PlaceLeaf();

  if (body_ && !reshaped) return;  // The body carries the fixture along.
  DropFixture();
  if (kind != Collider::Kind::Solid || geometry.IsCollapsed()) return;
  if (Body* body = object.Get<Body>().Get(); body && body->body_) body_ = body;
  // A fixture on a body is placed relative to it: for an object at (10, 0) and a collider centred
  // at (12, 0), at (2, 0). Bodies never turn, so the turn stays in the geometry. On the ground,
  // world coordinates serve as they are, hence a new fixture after each move.
  fixture_ = body_ ? geometry.Shifted(-transform.origin).AttachTo(*body_->body_) : geometry.AttachTo(ground_);
}

void Shape::PlaceLeaf() {
  const Rect before = std::exchange(bounds, geometry.Bounds());
  if (leaf_ == b2_nullNode) {
    leaf_ = tree_.CreateProxy(ToB2(bounds), this);
  } else {
    tree_.MoveProxy(leaf_, ToB2(bounds), ToB2(bounds.Centre() - before.Centre()));
  }
}

void Shape::Invalidate() {
  // At once rather than at the next refresh, because the caller may be about to destroy the body
  // that holds the fixture.
  DropFixture();
  stale_ = true;
}

void Shape::Withdraw() {
  DropFixture();
  if (leaf_ != b2_nullNode) tree_.DestroyProxy(std::exchange(leaf_, b2_nullNode));
}

void Shape::DropFixture() {
  if (fixture_) fixture_->GetBody()->DestroyFixture(fixture_);
  if (body_) body_->ApplyMass();  // Losing a fixture resets it.
  fixture_ = nullptr;
  body_ = nullptr;
}

}  // namespace Engine

/*
 * Gives each collider a shape in the physics world while it is enabled; a change of kind or size
 * invalidates that shape, which the world rebuilds at its next refresh.
 */
#include "engine/physics/Collider.h"

#include <utility>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Collider::Collider(Outline outline, Vec2 halfSize, Kind kind, Vec2 offset)
    : outline_(outline), halfSize_(halfSize), kind_(kind), offset_(offset) {}

void Collider::OnEnable() {
  if (!shape_) shape_ = &PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
  // The pointer is cleared before the world runs the exit hooks, which may come back to this
  // collider.
  if (shape_) PhysicsWorld::Current().Remove(*std::exchange(shape_, nullptr));
}

void Collider::SetKind(Kind kind) {
  if (std::exchange(kind_, kind) != kind && shape_) shape_->Invalidate();
}

void Collider::SetHalfSize(Vec2 halfSize) {
  halfSize_ = halfSize;
  if (shape_) shape_->Invalidate();
}

Rect Collider::WorldBounds() const { return Shape::GeometryOf(*this).Bounds(); }

}  // namespace Engine

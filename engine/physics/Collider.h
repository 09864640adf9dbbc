#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

class Shape;

// A shape, in local units, that follows its object's transform; at scale 0 it touches nothing. With a `Body` on the
// same object it moves with the body. A trigger notices other colliders, triggers included, and blocks nothing.
//
// The enabled components of both objects hear of a contact after the physics step: enter once, stay in every step (the
// first too), and exit when the two part. When a collider is disabled, deactivated or destroyed, exit comes at once,
// while it and its object can still be read.
class Collider : public Component {
 public:
  enum class Kind {
    Solid,
    Trigger,
    // A trigger that only informs its own object: nothing else notices it, and queries do not find it.
    Sensor,
  };

  Kind GetKind() const { return kind_; }
  void SetKind(Kind kind);
  bool IsTrigger() const { return GetKind() != Kind::Solid; }
  Rect WorldBounds() const;

  // Pairs this collider with one component of its object: only the listener hears of this collider's contacts, and
  // the listener hears of no other collider's. A detector makes its circle so:
  //
  //   circle = GetObject()->Add<CircleCollider>(radius, Collider::Kind::Sensor);
  //   circle->SetListener(this);
  void SetListener(Ref<Component> listener) { listener_ = std::move(listener); }

 protected:
  enum class Outline { Box, Circle };

  Collider(Outline outline, Vec2 halfSize, Kind kind, Vec2 offset);

  void OnEnable() override;
  void OnDisable() override;

  Vec2 HalfSize() const { return halfSize_; }
  void SetHalfSize(Vec2 halfSize);

 private:
  friend class Shape;
  friend class TriggerDelivery;

  Outline outline_;
  Vec2 halfSize_;
  Kind kind_;
  Vec2 offset_;
  Ref<Component> listener_;
  Shape* shape_ = nullptr;  // While enabled; the world owns it.
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size, Kind kind = Kind::Solid, Vec2 offset = Vec2{0})
      : Collider(Outline::Box, size / 2.0f, kind, offset) {}
};

// Under an uneven scale it stays round, and takes the larger of the two.
class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius, Kind kind = Kind::Solid, Vec2 offset = Vec2{0})
      : Collider(Outline::Circle, Vec2{radius}, kind, offset) {}

  float Radius() const { return HalfSize().x; }
  void SetRadius(float radius) { SetHalfSize(Vec2{radius}); }
};

}  // namespace Engine

#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

// A shape, in local units, that follows its object's transform (scale 0 is legal). With a `Body` on the same object it
// moves with the body. A trigger notices other colliders, triggers included, and blocks nothing.
class Collider : public Component {
 public:
  enum class Kind {
    Solid,
    Trigger,
    // A trigger that only informs its own object: nothing else notices it, and queries do not find it.
    Sensor,
  };

  Kind GetKind() const;
  void SetKind(Kind kind);
  bool IsTrigger() const { return GetKind() != Kind::Solid; }
  Rect WorldBounds() const;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size, Kind kind = Kind::Solid, Vec2 offset = Vec2{0});
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius, Kind kind = Kind::Solid, Vec2 offset = Vec2{0});

  float Radius() const;
  void SetRadius(float radius);
};

}  // namespace Engine

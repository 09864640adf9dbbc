#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

// A dynamic body without gravity or spin. Its object glides between the physics steps, so motion is smooth at any frame
// rate. Writing the object's position teleports it.
class Body : public Component {
 public:
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  void AddForce(Vec2 force);  // Acts during the next step.

  float Mass() const;  // 1 by default, whatever the colliders.
  void SetMass(float mass);
};

}  // namespace Engine

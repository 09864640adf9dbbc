#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

class b2Body;

namespace Engine {

// A dynamic body without gravity or spin. Its object glides between the physics steps, so motion is smooth at any frame
// rate. Writing the object's position moves the body there, but static solids stop a move of up to `MAX_SWEEP`.
class Body : public Component {
 public:
  static constexpr float MAX_SWEEP = 5;

  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void AddForce(Vec2 force) { force_ += force; }  // Acts during the next step.

  // Replaces the velocity in the next step, whoever else sets it. Forces build up on top for as long as this goes on.
  void Drive(Vec2 velocity) { drive_ = velocity; }

  void Teleport(Vec2 position);    // Through any wall.
  Vec2 SimulatedPosition() const;  // Up to one step ahead of the gliding object.

  void SetMass(float mass);  // 1 by default, whatever the colliders.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Shape;

  void ApplyMass();
  void FollowScriptedMove();
  void BeginStep(float seconds);
  void EndStep();
  void ShowAt(float fractionOfStep);

  b2Body* body_ = nullptr;  // While enabled.
  float mass_ = 1;
  Vec2 velocity_{0};
  Vec2 force_{0};
  std::optional<Vec2> drive_;
  Vec2 drift_{0};  // What forces have added to the driven velocity.

  Vec2 previous_{0}, current_{0};  // Before and after the last step.
  Vec2 shown_{0};                  // Where the object was left, which tells when a script has moved it.
  bool stepped_ = false;           // Until then the object is still being placed.
};

}  // namespace Engine

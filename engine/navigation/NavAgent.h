#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

// Walks its object over the surface. Enabling snaps it to the surface; without a path it leaves its object alone.
// With a `Body` on the same object it steers that body instead, so that forces and walls still have their say.
class NavAgent : public Component {
 public:
  bool SetDestination(Vec2 destination);
  Vec2 Destination() const;
  void ResetPath();
  bool IsStopped() const;
  void SetStopped(bool stopped);

  bool IsOnSurface() const;
  bool HasPath() const;
  bool IsPathPending() const;
  float RemainingDistance() const;  // Valid as soon as the destination is set.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);

  float speed = 3.5f;
  float acceleration = 8;
  float angularSpeed = 120;  // Nothing turns in 2D; kept for those who tune it.
  float radius = 0.5f;
  float stoppingDistance = 0;
  bool avoidsOthers = true;
};

}  // namespace Engine

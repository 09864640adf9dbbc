#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

namespace Engine {

class Body;
class Route;

// Walks its object over the surface. Enabling snaps it to the surface; without a path it leaves its object alone.
// With a `Body` on the same object it steers that body instead, so that forces and walls still have their say.
// It halts inside `stoppingDistance` and then has no path; disabling drops the path too.
class NavAgent : public Component {
 public:
  NavAgent();
  ~NavAgent() override;

  // Heads for the nearest place that can be reached. False, with nothing changed, when the agent is disabled, or it or
  // the destination is far from the surface.
  bool SetDestination(Vec2 destination);
  void ResetPath();
  void SetStopped(bool stopped);

  bool IsOnSurface() const;
  bool HasPath() const { return route_ != nullptr; }
  bool IsPathPending() const { return false; }  // Paths are found at once.
  float RemainingDistance() const;              // Valid as soon as the destination is set; 0 without a path.
  Vec2 Velocity() const { return velocity_; }   // What the agent intends, whatever holds its body back.
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }

  float speed = 3.5f;
  float acceleration = 8;
  float angularSpeed = 120;  // Nothing turns in 2D; kept for those who tune it.
  float radius = 0.5f;       // In world units.
  float stoppingDistance = 0;
  bool avoidsOthers = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct Crowd;

  void Halt();
  void Walk(float seconds, Body* body);
  bool KeepRoute(Vec2 position);
  float Pace(Vec2 heading, float distanceToHalt, float seconds) const;
  bool MustGiveWay() const;
  Vec2 AvoidOthers(Vec2 heading) const;

  std::unique_ptr<Route> route_;
  Vec2 velocity_{0};
  bool stopped_ = false;
};

}  // namespace Engine

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

class NavMesh;

// The walkable ground of a scene, in world units: the bounds less the obstacles, with `clearance` kept from both.
class NavSurface : public Component {
 public:
  NavSurface(Rect bounds, std::vector<Rect> obstacles, float clearance);

 protected:
  void OnCreate() override;

 private:
  friend class NavMesh;

  Rect bounds_;
  std::vector<Rect> obstacles_;
  float clearance_;
  std::shared_ptr<NavMesh> mesh_;
};

// Questions to the enabled surface. Without one nothing is walkable.
namespace Navigation {

std::optional<Vec2> NearestPoint(Vec2 point, float maxDistance);
bool HasCompletePath(Vec2 from, Vec2 to);
std::vector<Vec2> FindPath(Vec2 from, Vec2 to);  // The start and the corners, as far as it leads.

// The frame loop's side.
void Update(float seconds);       // Walks the agents that have no body.
void DriveBodies(float seconds);  // Steers the others, just before the physics step.

}  // namespace Navigation
}  // namespace Engine

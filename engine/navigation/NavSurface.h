#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

// The walkable ground of a scene: the bounds less the obstacles, with `clearance` kept from both.
class NavSurface : public Component {
 public:
  NavSurface(Rect bounds, std::vector<Rect> obstacles, float clearance);
};

// Questions to the enabled surface. Without one nothing is walkable.
namespace Navigation {

std::optional<Vec2> NearestPoint(Vec2 point, float maxDistance);
bool HasCompletePath(Vec2 from, Vec2 to);
std::vector<Vec2> FindPath(Vec2 from, Vec2 to);  // The corners, as far as it leads.

void Update(float seconds);  // The frame loop's side.

}  // namespace Navigation
}  // namespace Engine

#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// A point as the navigation libraries take it: their ground is the x-z plane.
struct MeshPoint {
  static constexpr float GROUND_HEIGHT = 1;

  MeshPoint(Vec2 point = Vec2{0}) : xyz{point.x, GROUND_HEIGHT, point.y} {}
  static Vec2 Flatten(const float* xyz) { return {xyz[0], xyz[2]}; }

  float xyz[3];
};

// The polygons of a surface, and the means to search them.
class NavMesh {
 public:
  struct Place {
    dtPolyRef polygon;
    Vec2 point;
  };

  // Empty when no ground is left.
  static std::shared_ptr<NavMesh> Build(Rect bounds, const std::vector<Rect>& obstacles, float clearance);
  // That of the enabled surface, or empty.
  static std::shared_ptr<NavMesh> Current();

  std::optional<Place> Nearest(Vec2 point, float maxDistance) const;

  dtNavMesh polygons;
  dtNavMeshQuery query;
  dtQueryFilter filter;
};

}  // namespace Engine

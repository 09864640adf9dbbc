#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/NavMesh.h"

namespace Engine {

// A way over a mesh, which stays taut while its start moves.
class Route {
 public:
  // How far from the surface a start or a destination may lie; the nearest point of the surface stands in for it.
  static constexpr float SNAP_DISTANCE = 5;

  // Over the enabled surface; empty when either end is too far from it. A route to a place that cannot be reached
  // leads as near as it can.
  static std::unique_ptr<Route> Plan(Vec2 from, Vec2 to);

  // Moves the start towards `position`, as far as the surface lets it.
  void MoveStart(Vec2 position);
  // The same for a walker that anything may have moved; false when it needs a new route.
  bool Follow(Vec2 position);

  Vec2 Start() const { return MeshPoint::Flatten(corridor_.getPos()); }
  Vec2 End() const { return MeshPoint::Flatten(corridor_.getTarget()); }
  const std::vector<Vec2>& Corners() const { return corners_; }  // Those ahead, the end included.
  Vec2 Heading(Vec2 position) const;
  float LengthFrom(Vec2 position) const;
  bool IsComplete() const { return complete_; }

 private:
  void CutShortTo(Vec2 point);
  void FindCorners();

  std::shared_ptr<NavMesh> mesh_;
  dtPathCorridor corridor_;
  std::vector<Vec2> corners_;
  bool complete_ = false;
};

}  // namespace Engine

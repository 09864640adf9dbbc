#include "engine/navigation/Route.h"

#include <utility>

namespace Engine {
namespace {

constexpr int MAX_POLYGONS = 512;
constexpr int MAX_CORNERS = 64;
constexpr float MAX_LEAP = 1;
constexpr float STRAY_TOLERANCE = 0.01f;
constexpr float PULL_TO_SURFACE = 5;  // For each unit that a walker stands off it.

}  // namespace

std::unique_ptr<Route> Route::Plan(Vec2 from, Vec2 to) {
  const auto mesh = NavMesh::Current();
  if (!mesh) return nullptr;
  const auto start = mesh->Nearest(from, SNAP_DISTANCE);
  const auto goal = mesh->Nearest(to, SNAP_DISTANCE);
  if (!start || !goal) return nullptr;

  dtPolyRef polygons[MAX_POLYGONS];
  int count = 0;
  MeshPoint end(goal->point);
  mesh->query.findPath(start->polygon, goal->polygon, MeshPoint(start->point).xyz, end.xyz, &mesh->filter, polygons,
                       &count, MAX_POLYGONS - 1);
  if (count == 0) return nullptr;

  auto route = std::make_unique<Route>();
  route->mesh_ = mesh;
  route->complete_ = polygons[count - 1] == goal->polygon;
  if (!route->complete_) mesh->query.closestPointOnPoly(polygons[count - 1], MeshPoint(to).xyz, end.xyz, nullptr);
  route->corridor_.init(MAX_POLYGONS);
  route->corridor_.reset(start->polygon, MeshPoint(start->point).xyz);
  route->corridor_.setCorridor(end.xyz, polygons, count);
  route->CutShortTo(route->End());
  route->FindCorners();
  return route;
}

void Route::MoveStart(Vec2 position) {
  if (position == Start()) return;
  corridor_.movePosition(MeshPoint(position).xyz, &mesh_->query, &mesh_->filter);
  // The search picks polygons, not the straightest line, so the next corner may be needless.
  if (corners_.size() > 1) CutShortTo(corners_[1]);
  FindCorners();
}

bool Route::Follow(Vec2 position) {
  if (mesh_ != NavMesh::Current() || Distance(Start(), position) > MAX_LEAP) return false;
  MoveStart(position);
  // A walker that is pushed across the clearance of a corner leaves the start behind on the other side.
  const float stray = Distance(Start(), position) - STRAY_TOLERANCE;
  return stray <= 0 || !mesh_->Nearest(position, stray);
}

void Route::CutShortTo(Vec2 point) {
  corridor_.optimizePathVisibility(MeshPoint(point).xyz, Distance(Start(), point), &mesh_->query, &mesh_->filter);
}

// The corridor's own list drops a corner shortly before it is reached, which leaves a walker pressing against it.
void Route::FindCorners() {
  float points[3 * MAX_CORNERS];
  int count = 0;
  mesh_->query.findStraightPath(corridor_.getPos(), corridor_.getTarget(), corridor_.getPath(),
                                corridor_.getPathCount(), points, nullptr, nullptr, &count, MAX_CORNERS);
  corners_.clear();
  for (int i = 1; i < count; ++i) corners_.push_back(MeshPoint::Flatten(&points[3 * i]));
  if (corners_.empty()) corners_.push_back(End());
}

Vec2 Route::Heading(Vec2 position) const {
  // From off the surface, the straight line to a corner would never get a body around that corner.
  return Normalized(Normalized(corners_.front() - Start()) + (Start() - position) * PULL_TO_SURFACE);
}

float Route::LengthFrom(Vec2 position) const {
  float length = 0;
  for (const Vec2& corner : corners_) length += Distance(std::exchange(position, corner), corner);
  return length;
}

}  // namespace Engine

/*
 * Builds a surface's mesh once, on creation, and answers path questions from whichever surface is
 * current. Surfaces join a per-run list, `NavMesh::Current` picks from it, and the `Navigation`
 * functions go through that mesh, directly or by planning a `Route`.
 */
#include "engine/navigation/NavSurface.h"

#include <ranges>

#include "engine/core/PerRun.h"
#include "engine/navigation/Route.h"

namespace Engine {
namespace {

struct Surfaces {
  std::vector<Ref<NavSurface>> created;
};

}  // namespace

NavSurface::NavSurface(Rect bounds, std::vector<Rect> obstacles, float clearance)
    : bounds_(bounds), obstacles_(std::move(obstacles)), clearance_(clearance) {}

// Not when enabled, so that the agents that wake with the surface find it in any order.
void NavSurface::OnCreate() {
  mesh_ = NavMesh::Build(bounds_, obstacles_, clearance_);
  auto& created = PerRun<Surfaces>().created;
  std::erase_if(created, [](const Ref<NavSurface>& surface) { return !surface; });
  created.push_back(this);
}

// The surface created last wins among the active ones. If its mesh is null for lack of ground,
// that null is the answer and older surfaces are not tried.
std::shared_ptr<NavMesh> NavMesh::Current() {
  for (const Ref<NavSurface>& surface : std::views::reverse(PerRun<Surfaces>().created)) {
    if (surface && surface->IsEnabled() && surface->Self().IsActiveInHierarchy()) return surface->mesh_;
  }
  return nullptr;
}

namespace Navigation {

std::optional<Vec2> NearestPoint(Vec2 point, float maxDistance) {
  const auto mesh = NavMesh::Current();
  const auto place = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
  return place ? std::optional(place->point) : std::nullopt;
}

bool HasCompletePath(Vec2 from, Vec2 to) {
  const auto route = Route::Plan(from, to);
  // A route may also lead only part of the way, so its existence alone proves nothing.
  return route && route->IsComplete();
}

std::vector<Vec2> FindPath(Vec2 from, Vec2 to) {
  const auto route = Route::Plan(from, to);
  if (!route) return {};
  std::vector<Vec2> points = route->Corners();
  // `Corners` leaves out the start. The one added here is the route's, snapped to the surface, and
  // may differ from `from`.
  points.insert(points.begin(), route->Start());
  return points;
}

}  // namespace Navigation
}  // namespace Engine

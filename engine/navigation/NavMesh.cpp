/*
 * Turns a rectangle with rectangular obstacles into a Detour mesh and finds the nearest walkable
 * point on it. `Build` marks the blocked cells of a grid, has Recast trace the free ones into
 * polygons, loads these into Detour and then attaches the query. Clearance is dealt with
 * beforehand, by shrinking the ground and growing the obstacles, so the later steps treat a walker
 * as a point.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <glm/common.hpp>
#include <stdexcept>

#include "engine/core/Handle.h"

namespace Engine {
namespace {

constexpr float CELL = 0.2f;
constexpr float OUTLINE_ERROR = 0.4f;  // In cells: under the depth of any corner.
constexpr int LONGEST_EDGE = 25;       // In cells. The search judges ways by edge midpoints, so long edges mislead it.
constexpr int MERGED_REGION_CELLS = 400;
constexpr int HEADROOM = 3;  // The least that Recast takes; the ground is flat.
constexpr int SEARCH_NODES = 4096;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The walkable surface could not be built");
}

// Row by row, the cells of `ground` that come within `clearance` of an obstacle.
std::vector<bool> BlockedCells(Rect ground, Vec2i size, const std::vector<Rect>& obstacles, float clearance) {
  std::vector<bool> blocked(size.x * size.y);
  // With the ground at 0, an obstacle ending at 1.0 and a clearance of 0.2, the edge falls on 1.2,
  // the border after six cells. Rounding could push that to a seventh; the slightly shorter reach
  // gives 5.99, which rounds up to 6.
  const float reach = clearance - CELL / 100;  // An edge on a cell's border does not take the next cell too.
  for (const Rect& obstacle : obstacles) {
    // `end` is exclusive. Clamping both to the grid leaves an obstacle that lies wholly outside
    // with an empty range.
    const Vec2i first = glm::clamp(glm::floor((obstacle.min - reach - ground.min) / CELL), Vec2{0}, Vec2{size});
    const Vec2i end = glm::clamp(glm::ceil((obstacle.max + reach - ground.min) / CELL), Vec2{0}, Vec2{size});
    for (int y = first.y; y < end.y; ++y) {
      for (int x = first.x; x < end.x; ++x) blocked[y * size.x + x] = true;
    }
  }
  return blocked;
}

// Each Recast stage reads what the one before it filled in, so their order is fixed. The handles
// free the intermediate results, also when `Require` throws.
Handle<rcPolyMesh, rcFreePolyMesh> TracePolygons(Rect ground, Vec2i size, const std::vector<bool>& blocked) {
  rcContext context(false);
  const float low[] = {ground.min.x, 0, ground.min.y};
  const float high[] = {ground.max.x, 2 * MeshPoint::GROUND_HEIGHT, ground.max.y};
  const Handle<rcHeightfield, rcFreeHeightField> field(rcAllocHeightfield());
  Require(rcCreateHeightfield(&context, *field, size.x, size.y, low, high, CELL, MeshPoint::GROUND_HEIGHT));
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // A span from 0 to 1 puts the floor at `GROUND_HEIGHT`, the height that `MeshPoint` gives
      // its points. A blocked cell gets no span and thus has no floor.
      if (!blocked[y * size.x + x]) Require(rcAddSpan(&context, *field, x, y, 0, 1, RC_WALKABLE_AREA, 0));
    }
  }

  const Handle<rcCompactHeightfield, rcFreeCompactHeightfield> cells(rcAllocCompactHeightfield());
  const Handle<rcContourSet, rcFreeContourSet> outlines(rcAllocContourSet());
  Handle<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
  Require(rcBuildCompactHeightfield(&context, HEADROOM, 0, *field, *cells));
  Require(rcBuildDistanceField(&context, *cells));
  // The first 0 adds no border and the second keeps even the smallest islands. Regions of up to
  // 400 cells, 16 square units at this cell size, may be merged into neighbours.
  Require(rcBuildRegions(&context, *cells, 0, 0, MERGED_REGION_CELLS));
  Require(rcBuildContours(&context, *cells, OUTLINE_ERROR, LONGEST_EDGE, *outlines));
  Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh));
  return mesh;
}

void Load(const rcPolyMesh& mesh, dtNavMesh& polygons) {
  // The default query filter skips polygons without any flag set, so each one gets a 1.
  const std::vector<unsigned short> walkable(mesh.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyAreas = mesh.areas;
  params.polyFlags = walkable.data();
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.cs = mesh.cs;
  params.ch = mesh.ch;
  rcVcopy(params.bmin, mesh.bmin);
  rcVcopy(params.bmax, mesh.bmax);
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int dataSize = 0;
  Require(dtCreateNavMeshData(&params, &data, &dataSize));
  // The flag hands the buffer to `polygons`, which frees it later; it must not be freed here.
  Require(dtStatusSucceed(polygons.init(data, dataSize, DT_TILE_FREE_DATA)));
}

}  // namespace

std::shared_ptr<NavMesh> NavMesh::Build(Rect bounds, const std::vector<Rect>& obstacles, float clearance) {
  const Rect ground{bounds.min + clearance, bounds.max - clearance};
  // A width of 1.0 may divide to 4.9999 cells; the added 0.01 keeps it at 5. A real remainder is
  // dropped, so 1.1 gives 5 as well. Clearance that eats up the bounds leaves no cells and ends in
  // the null return below.
  const Vec2i size = glm::floor(ground.Size() / CELL + 0.01f);
  if (size.x <= 0 || size.y <= 0) return nullptr;
  const std::vector<bool> blocked = BlockedCells(ground, size, obstacles, clearance);
  if (std::ranges::find(blocked, false) == blocked.end()) return nullptr;

  const auto mesh = std::make_shared<NavMesh>();
  Load(*TracePolygons(ground, size, blocked), mesh->polygons);
  // The query keeps a pointer to `polygons`, so both live in one heap object that stays where it
  // is.
  Require(dtStatusSucceed(mesh->query.init(&mesh->polygons, SEARCH_NODES)));
  return mesh;
}

std::optional<NavMesh::Place> NavMesh::Nearest(Vec2 point, float maxDistance) const {
  const float reach[] = {maxDistance, MeshPoint::GROUND_HEIGHT, maxDistance};
  dtPolyRef polygon = 0;
  MeshPoint nearest;
  query.findNearestPoly(MeshPoint(point).xyz, reach, &filter, &polygon, nearest.xyz);
  const Vec2 found = MeshPoint::Flatten(nearest.xyz);
  // Detour searches a box, whose corners lie farther away than `maxDistance`. With a limit of 1, a
  // point 0.9 off on both axes is in the box but 1.27 away, and is refused here. The small
  // allowance absorbs rounding.
  if (!polygon || Distance(found, point) > maxDistance + 1e-4f) return std::nullopt;
  return Place{polygon, found};
}

}  // namespace Engine

/*
 * Empties the list and refills it by running `paint` between the start and the end of one pass of
 * the run's raster cache.
 */
#include "engine/render/raster/DrawList.h"

#include "engine/core/PerRun.h"
#include "engine/render/raster/RasterCache.h"

namespace Engine {

void DrawList::Record(Vec2i targetSize, const std::function<void()>& paint) {
  size = {std::max(targetSize.x, 1), std::max(targetSize.y, 1)};
  background = Colors::Black;
  vertices.clear();
  batches.clear();

  RasterCache& rasters = PerRun<RasterCache>();
  rasters.BeginPass();
  paint();
  rasters.EndPass();
}

}  // namespace Engine

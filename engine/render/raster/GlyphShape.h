#pragma once

#include <mutex>

#include "engine/render/raster/Atlas.h"

namespace Engine {

// One size and weight of a glyph, in pixels.
struct GlyphLook {
  float size = 0;
  float spread = 0;  // How far the shape is grown, which makes an outline.
  float shift = 0;   // To the right, by a fraction of a pixel.
};

// A glyph's large master image, from which any thread can derive it at any size. A plain glyph goes by way of its
// distance field, which gives outlines round corners and fractional widths.
class GlyphShape {
 public:
  static constexpr float WIDEST_SPREAD = 0.25f;  // In ems.

  // `topLeft` is the master's corner from the pen, in master pixels with y down.
  GlyphShape(Bitmap master, Vec2 topLeft, float pixelsPerEm, bool isColored);

  bool IsColored() const { return isColored_; }
  TexelRect Extent(GlyphLook look) const;  // From the pen, with y down.
  Bitmap Rasterize(GlyphLook look) const;
  void Prepare() const;  // Does now what the first `Rasterize` would have to.

 private:
  void BuildField() const;
  float DistanceAt(Vec2 point) const;
  Pixel CoverageAround(Vec2 point, float side, float spread) const;
  Pixel ColorAround(Vec2 point, float side) const;

  Bitmap master_;
  Vec2 topLeft_;
  float pixelsPerEm_;
  bool isColored_;
  int margin_;  // Of the field around the master.

  mutable std::once_flag fieldBuilt_;
  mutable std::vector<float> field_;  // Master pixels to the edge; negative inside.
};

}  // namespace Engine

/*
 * Turns a glyph's master into rasters of any size, outline and fractional shift. For a plain
 * glyph, `BuildField` finds points on the edge, two sweeps spread them to all cells, and
 * `CoverageAround` makes each pixel from the distance that `DistanceAt` reads, less the spread.
 * `ColorAround` averages a coloured master directly. After construction only the field changes,
 * once and under `fieldBuilt_`, so several threads can rasterise one shape together.
 */
#include "engine/render/raster/GlyphShape.h"

#include <array>
#include <glm/common.hpp>

namespace Engine {
namespace {

// The point of the edge that is nearest to each cell, as far as is known.
struct NearestEdge {
  // An unknown point is too far off to be taken for a near one: from cell 100, 100 its squared
  // distance is 1.96e8, which is not below 1e8.
  Vec2 point{1e4f};
  float sqrDistance = 1e8f;
};

// Hands each cell's nearest edge point on to the cells after it, in reading order or its reverse.
void Sweep(std::vector<NearestEdge>& cells, Vec2i size, int direction) {
  const auto offer = [&](int x, int y, int offset) {
    NearestEdge& cell = cells[y * size.x + x];
    const Vec2 point = (&cell + offset * direction)->point;
    // Measured afresh from this cell to the point, not added up from step to step.
    const float dx = point.x - x, dy = point.y - y;
    if (dx * dx + dy * dy < cell.sqrDistance) cell = {point, dx * dx + dy * dy};
  };
  const auto inOrder = [direction](int index, int count) { return direction > 0 ? index : count - 1 - index; };
  // The first row has none before it to take from; the sweep in the other direction reaches it.
  for (int row = 1; row < size.y; ++row) {
    const int y = inOrder(row, size.y);
    for (int column = 1; column < size.x - 1; ++column) {
      for (const int offset : {-1, -size.x - 1, -size.x, -size.x + 1}) offer(inOrder(column, size.x), y, offset);
    }
    // Back along the row, for points that lie on its far side.
    for (int column = size.x - 2; column >= 0; --column) offer(inOrder(column, size.x), y, 1);
  }
}

}  // namespace

// The margin holds the widest outline and a little more: 28 cells at 96 pixels an em.
GlyphShape::GlyphShape(Bitmap master, Vec2 topLeft, float pixelsPerEm, bool isColored)
    : master_(std::move(master)),
      topLeft_(topLeft),
      pixelsPerEm_(pixelsPerEm),
      isColored_(isColored),
      margin_(CeilToInt(pixelsPerEm * WIDEST_SPREAD) + 4) {}

TexelRect GlyphShape::Extent(GlyphLook look) const {
  // At 96 pixels an em, size 24, spread 2 and no shift, a master of 48 by 70 at 8, -70 shrinks to
  // 12 by 17.5 at 2, -17.5. Its extent runs from -1, -21 to 17, 3.
  const float scale = look.size / pixelsPerEm_;
  const Vec2 corner = topLeft_ * scale + Vec2{look.shift, 0};
  // One clear pixel all round lets the edges fade out when the raster is drawn turned or scaled.
  const Vec2i min = glm::floor(corner - look.spread - 1.0f);
  const Vec2i max = glm::ceil(corner + Vec2(master_.size) * scale + look.spread + 1.0f);
  return {min, max - min};
}

Bitmap GlyphShape::Rasterize(GlyphLook look) const {
  Prepare();
  const TexelRect extent = Extent(look);
  // Master pixels to one raster pixel: 4 for size 24 at 96 pixels an em.
  const float side = pixelsPerEm_ / look.size;
  Bitmap raster(extent.size);
  for (int y = 0; y < extent.size.y; ++y) {
    for (int x = 0; x < extent.size.x; ++x) {
      // Leads from the pixel's centre back to the master: take off the shift, scale up, then count
      // from the master's corner.
      const Vec2 point = (Vec2(extent.origin + Vec2i{x, y}) + Vec2{0.5f - look.shift, 0.5f}) * side - topLeft_;
      raster.Row(y)[x] = isColored_ ? ColorAround(point, side) : CoverageAround(point, side, look.spread * side);
    }
  }
  return raster;
}

void GlyphShape::Prepare() const {
  if (!isColored_) std::call_once(fieldBuilt_, [this] { BuildField(); });
}

void GlyphShape::BuildField() const {
  const Vec2i size = master_.size + 2 * margin_;
  // Half less the coverage gives 0.5 outside, -0.5 inside and 0 where the edge crosses a cell's
  // centre.
  field_.assign(static_cast<size_t>(size.x) * size.y, 0.5f);
  for (int y = 0; y < master_.size.y; ++y) {
    for (int x = 0; x < master_.size.x; ++x)
      field_[(y + margin_) * size.x + x + margin_] -= (master_.Row(y)[x] >> 24) / 255.0f;
  }

  // A cell that the edge runs through tells by its coverage how far from its centre, and by the slope which way.
  std::vector<NearestEdge> cells(field_.size());
  // One cell more than the master on each side, since ink that reaches its border has an edge
  // there.
  for (int y = margin_ - 1; y <= size.y - margin_; ++y) {
    for (int x = margin_ - 1; x <= size.x - margin_; ++x) {
      const float* here = &field_[y * size.x + x];
      const Vec2 slope{here[1] - here[-1], here[size.x] - here[-size.x]};
      // The second test finds a sharp edge between two cells. A full cell with a full one to its
      // left and an empty one to its right has -0.5 and slope 1, so its point lies half a cell to
      // the right, on their border.
      const bool onEdge = std::abs(*here) < 0.49f || std::max(std::abs(slope.x), std::abs(slope.y)) > 0.98f;
      if (onEdge) cells[y * size.x + x] = {Vec2(x, y) - Normalized(slope) * *here, *here * *here};
    }
  }
  Sweep(cells, size, 1);
  Sweep(cells, size, -1);
  for (size_t i = 0; i < cells.size(); ++i) field_[i] = std::copysign(std::sqrt(cells[i].sqrDistance), field_[i]);
}

float GlyphShape::DistanceAt(Vec2 point) const {
  const int width = master_.size.x + 2 * margin_, height = master_.size.y + 2 * margin_;
  // Cell centres lie at halves: 0.5 in the master is index 28 when the margin is 28.
  const float u = point.x + margin_ - 0.5f, v = point.y + margin_ - 0.5f;
  // Beyond the field everything counts as a whole em away, more than the widest spread.
  if (u < 1 || v < 1 || u >= width - 2 || v >= height - 2) return pixelsPerEm_;
  const int x = static_cast<int>(u), y = static_cast<int>(v);
  const float* top = &field_[y * width + x];
  const float* bottom = top + width;
  return LerpUnclamped(LerpUnclamped(top[0], top[1], u - x), LerpUnclamped(bottom[0], bottom[1], u - x), v - y);
}

Pixel GlyphShape::CoverageAround(Vec2 point, float side, float spread) const {
  const float centre = DistanceAt(point) - spread;
  if (std::abs(centre) > side) return centre < 0 ? WhitePixel(255) : 0;
  // Four samples, since the strokes and gaps of small text are about as narrow as a pixel.
  float coverage = 0;
  for (const Vec2& quarter : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
    // Each sample stands for a square half as wide as the pixel. With side 4, a distance of 0 from
    // the grown edge gives 0.5, and -1 gives 1.
    coverage += Clamp01(0.5f - (DistanceAt(point + quarter * (side / 4)) - spread) / (side / 2)) / 4;
  }
  return WhitePixel(static_cast<uint32_t>(coverage * 255 + 0.5f));
}

Pixel GlyphShape::ColorAround(Vec2 point, float side) const {
  const float box = std::max(side, 1.0f);
  const Rect area = Rect::Around(point, Vec2{box});
  const Vec2i first = glm::max(Vec2i(glm::floor(area.min)), Vec2i{0});
  const Vec2i end = glm::min(Vec2i(glm::ceil(area.max)), master_.size);
  std::array<float, 4> sums{};
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      // Texels weigh by how much of them lies in the box: from 8.75 to 11.25, columns 8 to 11
      // weigh 0.25, 1, 1 and 0.25.
      const Vec2 overlap = glm::min(area.max, Vec2(x + 1, y + 1)) - glm::max(area.min, Vec2(x, y));
      for (int i = 0; i < 4; ++i) sums[i] += (master_.Row(y)[x] >> 8 * i & 255) * overlap.x * overlap.y;
    }
  }
  Pixel pixel = 0;
  // Dividing by the whole box makes the part beyond the master count as transparent.
  for (int i = 0; i < 4; ++i) pixel |= static_cast<Pixel>(sums[i] / (box * box) + 0.4f) << 8 * i;
  return pixel;
}

}  // namespace Engine

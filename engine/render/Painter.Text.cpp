#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/raster/GlyphRuns.h"
#include "engine/render/raster/RasterCache.h"

namespace Engine {
namespace {

constexpr float SMALLEST_SIZE = 2;
constexpr float LARGEST_RASTER_SIZE = 256;
constexpr float LARGEST_SHIFTED_SIZE = 28;
constexpr float SHIFTS_PER_PIXEL = 3;
constexpr float OUTLINED_WEIGHT = 0.02f;  // In ems. An outline makes strokes look thinner, so they are grown by this.

// Upright text at a steady size gets rasters of exactly that size, on the pixel grid. Any other shares a few sizes.
bool IsAtRest(const GlyphRuns& runs, const Affine& toPixels) {
  const Vec2 scale{toPixels.x.x, toPixels.y.y};
  const bool isTweening =
      runs.drawnFrame == Time::Frame() - 1 && Distance(scale, runs.drawnScale) > 1e-5f * Length(scale);
  runs.drawnFrame = Time::Frame();
  runs.drawnScale = scale;
  const float skew = std::abs(toPixels.x.y) + std::abs(toPixels.y.x) + std::abs(scale.x - scale.y);
  return !isTweening && skew < 1e-3f * scale.x;
}

}  // namespace

void Painter::DrawText(const TextLayout& text, const Affine& transform, Color tint) {
  if (!text.runs_ || text.runs_->glyphs.empty()) return;
  const GlyphRuns& runs = *text.runs_;
  const TextStyle& style = runs.style;
  const Affine toPixels = view_ * transform;
  const float size = style.size * std::max(Length(toPixels.x), Length(toPixels.y));
  const Rect reach{runs.bounds.min - style.size / 2, runs.bounds.max + style.size / 2};
  if (size < SMALLEST_SIZE || !IsVisible(toPixels, reach, tint)) return;

  const bool onGrid = IsAtRest(runs, toPixels) && size <= LARGEST_RASTER_SIZE;
  const float rasterSize =
      onGrid ? std::round(size * 4) / 4 : std::min(std::exp2(std::ceil(std::log2(size) * 2) / 2), LARGEST_RASTER_SIZE);
  const float shifts = size <= LARGEST_SHIFTED_SIZE ? SHIFTS_PER_PIXEL : 1;
  // The text moves by whole pixels as one, so that its letters keep their spacing.
  const Vec2 firstPen = runs.glyphs.front().pen;
  const Vec2 start = glm::round(toPixels * firstPen);

  // False when there is no such raster, as with an emoji that is asked to spread.
  const auto drawGlyph = [&](const GlyphRuns::Glyph& glyph, float spread, Color color) {
    GlyphLook look{rasterSize, spread * rasterSize};
    Affine placement;
    if (onGrid) {
      const Vec2 offset = toPixels.Direction(glyph.pen - firstPen);
      const float x = std::round(offset.x * shifts) / shifts;
      look.shift = x - std::floor(x);
      placement.origin = start + Vec2{std::floor(x), std::round(offset.y)};
    } else {
      placement = toPixels * Affine::From(glyph.pen, 0, Vec2{style.size / rasterSize});
    }
    const RasterCache::Glyph* raster = rasters_.ForGlyph(glyph.code, look);
    if (!raster) return false;
    AddQuad(raster->slot, placement, raster->area, {Vec2{0}, Vec2{1}},
            raster->isColored ? Color{}.WithAlpha(color.a) : color);
    return true;
  };

  const float weight = style.outlineWidth > 0 ? OUTLINED_WEIGHT : 0;
  if (style.outlineWidth > 0 && style.outlineColor.a > 0) {
    // The outline fades faster than the fill, through which it would otherwise show.
    const float opacity = tint.a * style.color.a;
    const Color color = (style.outlineColor * tint).WithAlpha(style.outlineColor.a * opacity * opacity);
    for (const auto& glyph : runs.glyphs)
      drawGlyph(glyph, std::min(style.outlineWidth + weight, GlyphShape::WIDEST_SPREAD), color);
  }
  for (const auto& glyph : runs.glyphs) {
    if (!drawGlyph(glyph, weight, glyph.color * tint) && weight > 0) drawGlyph(glyph, 0, glyph.color * tint);
  }
}

}  // namespace Engine

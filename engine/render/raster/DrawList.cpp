#include "engine/render/raster/DrawList.h"

#include <array>

#include "engine/core/PerRun.h"
#include "engine/render/raster/RasterCache.h"

namespace Engine {
namespace {

// Corners are snapped to a fine grid, so that two triangles agree exactly on who owns the pixels of a shared edge.
constexpr int64_t SUBPIXELS = 256;
constexpr float FARTHEST_PIXEL = 1e6f;
constexpr float TEXEL_ONE = 65536;

// A pixel with each channel in 16 bits, so that one multiplication scales all four.
using WidePixel = uint64_t;
constexpr WidePixel LOW_BYTES = 0x00ff00ff00ff00ff;
constexpr WidePixel HALVES = 0x0080008000800080;

WidePixel Widen(Pixel pixel) { return (pixel | WidePixel{pixel} << 24) & LOW_BYTES; }
Pixel Narrow(WidePixel pixel) { return static_cast<Pixel>(pixel | pixel >> 24); }
WidePixel Mix(WidePixel a, WidePixel b, uint32_t of256) {
  return (a * (256 - of256) + b * of256 + HALVES) >> 8 & LOW_BYTES;
}

Pixel Sample(const Bitmap& page, int32_t u, int32_t v) {
  const Pixel* top = page.Row(std::clamp(v >> 16, 0, page.size.y - 2)) + std::clamp(u >> 16, 0, page.size.x - 2);
  const Pixel* bottom = top + page.size.x;
  if (top[0] == top[1] && bottom[0] == bottom[1] && top[0] == bottom[0]) return top[0];
  const uint32_t right = u >> 8 & 255;
  return Narrow(
      Mix(Mix(Widen(top[0]), Widen(top[1]), right), Mix(Widen(bottom[0]), Widen(bottom[1]), right), v >> 8 & 255));
}

Pixel Tinted(Pixel pixel, Pixel tint) {
  const auto channel = [=](int shift) { return ((pixel >> shift & 255) * (tint >> shift & 255) + 127) / 255 << shift; };
  return channel(0) | channel(8) | channel(16) | channel(24);
}

Pixel Over(Pixel source, Pixel target) {
  const uint32_t alpha = source >> 24;
  if (alpha == 255) return source;
  const WidePixel kept = Widen(target) * (255 - alpha) + HALVES;
  return source + Narrow((kept + (kept >> 8 & LOW_BYTES)) >> 8 & LOW_BYTES);
}

void FillSpan(Pixel* target, int count, const Bitmap& page, Vec2 texel, Vec2 texelStep, Pixel tint) {
  const auto fixed = [](float value) { return static_cast<int32_t>(std::clamp(value, -8000.0f, 8000.0f) * TEXEL_ONE); };
  int32_t u = fixed(texel.x) + 128, v = fixed(texel.y) + 128;
  const int32_t du = fixed(texelStep.x), dv = fixed(texelStep.y);
  for (int i = 0; i < count; ++i, u += du, v += dv) {
    const Pixel source = Sample(page, u, v);
    if (source != 0) target[i] = Over(tint == ~0u ? source : Tinted(source, tint), target[i]);
  }
}

struct Corner {
  int64_t x, y;
};

Corner Snap(Vec2 position) {
  const auto snap = [](float value) {
    return std::lrint(std::clamp(value, -FARTHEST_PIXEL, FARTHEST_PIXEL) * SUBPIXELS);
  };
  return {snap(position.x), snap(position.y)};
}

// The first pixel whose centre is at or past `numerator / denominator` subpixels.
int FirstPixelFrom(int64_t numerator, int64_t denominator = 1) {
  const int64_t offset = numerator - denominator * SUBPIXELS / 2, unit = denominator * SUBPIXELS;
  return static_cast<int>(offset / unit + (offset % unit > 0));
}

int FirstPixelPastEdge(Corner upper, Corner lower, int64_t y) {
  const int64_t height = lower.y - upper.y;
  return FirstPixelFrom(upper.x * height + (lower.x - upper.x) * (y - upper.y), height);
}

void FillTriangle(Bitmap& target, const DrawList::Batch& batch, const DrawList::Vertex* v) {
  const Affine toTarget{v[1].position - v[0].position, v[2].position - v[0].position, v[0].position};
  const Bitmap& page = batch.page->bitmap;
  const Vec2 pageSize = page.size;
  const Affine toPage{(v[1].uv - v[0].uv) * pageSize, (v[2].uv - v[0].uv) * pageSize, v[0].uv * pageSize - 0.5f};
  const Affine toTexel = toPage * toTarget.Inverse();

  std::array corners{Snap(v[0].position), Snap(v[1].position), Snap(v[2].position)};
  std::ranges::sort(corners, {}, &Corner::y);
  const auto [top, middle, bottom] = corners;
  const Vec2i clipMin = batch.clip.min, clipMax = batch.clip.max;
  const int endRow = std::min(FirstPixelFrom(bottom.y), clipMax.y);
  for (int row = std::max(FirstPixelFrom(top.y), clipMin.y); row < endRow; ++row) {
    const int64_t y = row * SUBPIXELS + SUBPIXELS / 2;
    const int a = FirstPixelPastEdge(top, bottom, y);
    const int b = y < middle.y ? FirstPixelPastEdge(top, middle, y) : FirstPixelPastEdge(middle, bottom, y);
    const int first = std::max(std::min(a, b), clipMin.x), end = std::min(std::max(a, b), clipMax.x);
    if (first >= end) continue;
    FillSpan(target.Row(row) + first, end - first, page, toTexel * (Vec2(first, row) + 0.5f), toTexel.x, v[0].tint);
  }
}

}  // namespace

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

Bitmap Rasterize(const DrawList& list) {
  Bitmap target(list.size, ToPixel(list.background));
  for (const DrawList::Batch& batch : list.batches) {
    for (size_t i = 0; i < batch.vertexCount; i += 3)
      FillTriangle(target, batch, &list.vertices[batch.firstVertex + i]);
  }
  return target;
}

}  // namespace Engine

#include "engine/render/raster/RasterCache.h"

#include <glm/common.hpp>
#include <utility>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/raster/Fonts.h"

namespace Engine {
namespace {

constexpr float LARGEST_SCALE = 4;
constexpr float LARGEST_SIDE = 2800;
constexpr float SMALLEST_SIDE = 8;

// How much larger or smaller than it was rasterised a picture may be drawn.
constexpr float UNNOTICED_STRETCH = 1.03f;
constexpr float PASSING_STRETCH = 1.25f;
constexpr float MOST_SHRINK = 1.95f;
constexpr int POP_IN_FRAMES = 10;

constexpr size_t LEAST_BUDGET = 48 << 20;
constexpr size_t BUDGET_IN_SCREENS = 12;
constexpr size_t ADOPTED_TEXELS_PER_PASS = 400'000;

constexpr float GLYPH_STEPS_PER_PIXEL = 12;

float UsefulScale(const Picture& picture, float scale) {
  const float side = std::max(picture.Size().x, picture.Size().y);
  return std::min({std::max(scale, SMALLEST_SIDE / side), LARGEST_SCALE, LARGEST_SIDE / side});
}

// Scales come in steps of the square root of two. Large pictures, which cost the most, get finer steps.
float BucketFor(const Picture& picture, float scale) {
  const float steps = picture.Size().x * picture.Size().y * scale * scale > 250'000 ? 8 : 2;
  return std::exp2(std::ceil(std::log2(scale / UNNOTICED_STRETCH) * steps + 1e-3f) / steps);
}

Vec2i PixelsAt(const Picture& picture, float scale) { return glm::max(glm::round(picture.Size() * scale), 1.0f); }

Bitmap Whitened(Bitmap bitmap) {
  for (Pixel& pixel : bitmap.pixels) pixel = WhitePixel(pixel >> 24);
  return bitmap;
}

}  // namespace

const AtlasSlot& RasterCache::White() {
  if (!white_.IsValid()) white_ = atlas_.Add(Vec2i{2}, [] { return Bitmap(Vec2i{2}, WhitePixel(255)); });
  return atlas_.Use(white_);
}

const AtlasSlot& RasterCache::ForPicture(const Picture& picture, float scale, bool silhouette) {
  scale = UsefulScale(picture, scale);
  Raster* raster = Reusable(picture, scale, silhouette);
  if (!raster) {
    const float bucket = BucketFor(picture, scale);
    const Vec2i pixels = PixelsAt(picture, bucket);
    const auto paint = [&picture, pixels, silhouette] {
      return silhouette ? Whitened(picture.Rasterize(pixels)) : picture.Rasterize(pixels);
    };
    raster = &pictures_[&picture].emplace_back(Raster{bucket, silhouette, atlas_.Add(pixels, paint)});
  }
  if (raster->usedFrame < Time::Frame() - 1) raster->shownSince = Time::Frame();
  raster->usedFrame = Time::Frame();
  return atlas_.Use(raster->slot);
}

RasterCache::Raster* RasterCache::Reusable(const Picture& picture, float scale, bool silhouette) {
  Raster* larger = nullptr;
  Raster* smaller = nullptr;
  for (Raster& raster : pictures_[&picture]) {
    if (raster.silhouette != silhouette) continue;
    if (raster.scale * UNNOTICED_STRETCH < scale) {
      if (!smaller || raster.scale > smaller->scale) smaller = &raster;
    } else if (!larger || raster.scale < larger->scale) {
      larger = &raster;
    }
  }
  if (larger && (larger->scale <= scale * MOST_SHRINK || MayBePoppingIn(*larger))) return larger;
  return smaller && MayStretch(*smaller, scale) ? smaller : nullptr;
}

// What has just appeared far too small is most likely still growing, and not worth a raster for each size on the way.
bool RasterCache::MayBePoppingIn(const Raster& raster) const {
  const int64_t frame = Time::Frame();
  return drawsEachFrame_ && (raster.usedFrame < frame - 1 || frame - raster.shownSince < POP_IN_FRAMES);
}

// A raster that is on screen may be stretched a little by a tween, but not once the picture rests at that size.
bool RasterCache::MayStretch(Raster& raster, float scale) {
  const int64_t frame = Time::Frame();
  if (raster.shownSince == frame || raster.usedFrame < frame - 1 || scale > raster.scale * PASSING_STRETCH)
    return false;
  if (raster.stretchedFrame == frame) return true;
  const bool rests = raster.stretchedFrame == frame - 1 && std::abs(raster.stretchedTo / scale - 1) < 1e-5f;
  raster.stretchedFrame = frame;
  raster.stretchedTo = scale;
  return !rests;
}

const RasterCache::Glyph* RasterCache::ForGlyph(char32_t code, GlyphLook look) {
  const auto steps = [](float& pixels) {
    const auto count = static_cast<uint64_t>(pixels * GLYPH_STEPS_PER_PIXEL + 0.5f);
    pixels = count / GLYPH_STEPS_PER_PIXEL;
    return count;
  };
  Glyph& glyph = glyphs_[uint64_t{code} << 40 | steps(look.size) << 24 | steps(look.spread) << 8 | steps(look.shift)];
  if (!glyph.slot.IsValid()) {
    const GlyphShape* shape = PerRun<Fonts>().Shape(code);
    if (!shape || (shape->IsColored() && look.spread > 0)) return nullptr;
    const auto [origin, size] = shape->Extent(look);
    glyph = {atlas_.Add(size, [shape, look] { return shape->Rasterize(look); }),
             {Vec2(origin.x, -origin.y - size.y), Vec2(origin.x + size.x, -origin.y)},
             shape->IsColored()};
  }
  atlas_.Use(glyph.slot);
  return &glyph;
}

void RasterCache::Prewarm(const std::vector<std::string>& sprites, float scale) {
  // The thread has pictures of its own, since the run's may be released before it has stopped.
  std::vector<std::pair<std::string, Picture>> pictures;
  for (const std::string& name : sprites) {
    if (const Picture* picture = Sprite(name).Load()) pictures.emplace_back(name, *picture);
  }
  prewarmers_.emplace_back([this, pictures = std::move(pictures), scale](std::stop_token stop) {
    for (const auto& [name, picture] : pictures) {
      if (stop.stop_requested()) return;
      const float bucket = BucketFor(picture, UsefulScale(picture, scale));
      try {
        Prewarmed done{name, bucket, picture.Rasterize(PixelsAt(picture, bucket))};
        const std::lock_guard lock(prewarmedMutex_);
        prewarmed_.push_back(std::move(done));
      } catch (const AssetError&) {
        // Reported when the picture is drawn.
      }
    }
  });
}

void RasterCache::AdoptPrewarmed() {
  const std::lock_guard lock(prewarmedMutex_);
  for (size_t texels = 0; !prewarmed_.empty() && texels < ADOPTED_TEXELS_PER_PASS; prewarmed_.pop_front()) {
    Prewarmed& done = prewarmed_.front();
    std::vector<Raster>& rasters = pictures_[Sprite(done.sprite).Load()];
    const auto isSame = [&](const Raster& raster) { return raster.scale == done.scale && !raster.silhouette; };
    if (std::ranges::any_of(rasters, isSame)) continue;
    texels += done.bitmap.pixels.size();
    const Vec2i size = done.bitmap.size;
    auto handOver = [bitmap = std::move(done.bitmap)]() mutable { return std::move(bitmap); };
    rasters.push_back({done.scale, false, atlas_.Add(size, std::move(handOver))});
  }
}

void RasterCache::BeginPass() {
  drawsEachFrame_ = std::exchange(passFrame_, Time::Frame()) == Time::Frame() - 1;
  const size_t screenBytes = sizeof(Pixel) * Screen::Width() * Screen::Height();
  if (atlas_.BeginPass(std::max(LEAST_BUDGET, BUDGET_IN_SCREENS * screenBytes))) {
    std::erase_if(glyphs_, [](const auto& entry) { return !entry.second.slot.IsValid(); });
    for (auto& [picture, rasters] : pictures_)
      std::erase_if(rasters, [](const Raster& each) { return !each.slot.IsValid(); });
  }
  AdoptPrewarmed();
}

}  // namespace Engine

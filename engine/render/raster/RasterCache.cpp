/*
 * Answers requests for pictures, glyphs and plain white with slots in one atlas, painting what is
 * lacking. For a picture, Nearest finds the closest rasters on both sides of the wanted scale, and
 * Choose reuses one, stretches one, orders a better one from the background or paints at once.
 * These choices rest on frame numbers in each raster, which ForPicture updates afterwards.
 * BeginPass has to come before a pass's requests, since it drops entries without a valid slot and
 * takes in finished background work.
 */
#include "engine/render/raster/RasterCache.h"

#include <utility>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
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

// At 1920 by 1080, twelve screens come to about 95 MiB and this floor applies; at 2560 by 1440
// they come to about 169 MiB.
constexpr size_t LEAST_BUDGET = 96 << 20;
constexpr size_t BUDGET_IN_SCREENS = 12;
constexpr size_t ADOPTED_TEXELS_PER_PASS = 400'000;

constexpr float GLYPH_STEPS_PER_PIXEL = 12;

// The upper limits win over the lower one. A picture 1400 long asked for at 3 gets 2, and one 100
// long asked for at 0.01 gets 0.08.
float UsefulScale(const Picture& picture, float scale) {
  const float side = std::max(picture.Size().x, picture.Size().y);
  return std::min({std::max(scale, SMALLEST_SIDE / side), LARGEST_SCALE, LARGEST_SIDE / side});
}

// Scales come in steps of the square root of two. Large pictures, which cost the most, get finer steps.
float BucketFor(const Picture& picture, float scale) {
  const float steps = picture.Size().x * picture.Size().y * scale * scale > 250'000 ? 8 : 2;
  // Rounds up, so that the bucket times UNNOTICED_STRETCH covers the scale: 1.2 gives 1.41 in
  // coarse steps and 1.19 in fine ones. Without the margin of 1e-3, rounding could make Nearest
  // find a raster too small for the very scale it was made for.
  return std::exp2(std::ceil(std::log2(scale / UNNOTICED_STRETCH) * steps + 1e-3f) / steps);
}

}  // namespace

const AtlasSlot& RasterCache::White() {
  if (!white_.IsValid()) white_ = atlas_.Add(Vec2i{2}, [] { return Bitmap(Vec2i{2}, WhitePixel(255)); });
  return atlas_.Use(white_);
}

const AtlasSlot& RasterCache::ForPicture(const Picture& picture, float scale, bool silhouette) {
  Raster& raster = Choose(picture, UsefulScale(picture, scale), silhouette);
  // A raster not used in the last frame starts a new unbroken use. Choose and this test both need
  // the old `usedFrame`, so it is overwritten last.
  if (raster.usedFrame < Time::Frame() - 1) raster.shownSince = Time::Frame();
  raster.usedFrame = Time::Frame();
  return atlas_.Use(raster.slot);
}

RasterCache::Raster& RasterCache::Choose(const Picture& picture, float scale, bool silhouette) {
  const auto [larger, smaller] = Nearest(picture, scale, silhouette);
  if (larger && (larger->scale <= scale * MOST_SHRINK || MayBePoppingIn(*larger))) return *larger;
  if (smaller && MayStretch(*smaller, scale)) return *smaller;

  const float bucket = BucketFor(picture, scale);
  if (allowsStandIns_ && (larger || smaller)) {
    background_.Place({&picture, bucket, silhouette}, BackgroundPainter::Urgency::OnScreen);
    return larger ? *larger : *smaller;
  }
  const auto paint = [&picture, bucket, silhouette] {
    return BackgroundPainter::PaintNow(picture, bucket, silhouette);
  };
  const AtlasSlot slot = atlas_.Add(BackgroundPainter::PixelsAt(picture, bucket), paint);
  return pictures_[&picture].emplace_back(Raster{bucket, silhouette, slot});
}

RasterCache::Neighbours RasterCache::Nearest(const Picture& picture, float scale, bool silhouette) {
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
  return {larger, smaller};
}

// What has just appeared far too small is most likely still growing, and not worth a raster for each size on the way.
bool RasterCache::MayBePoppingIn(const Raster& raster) const {
  const int64_t frame = Time::Frame();
  // A raster first shown in frame 100 passes up to frame 109, and so does one that is only now
  // coming back into use.
  return drawsEachFrame_ && (raster.usedFrame < frame - 1 || frame - raster.shownSince < POP_IN_FRAMES);
}

// A raster that is on screen may be stretched a little by a tween, but not once the picture rests at that size.
bool RasterCache::MayStretch(Raster& raster, float scale) {
  const int64_t frame = Time::Frame();
  if (raster.shownSince == frame || raster.usedFrame < frame - 1 || scale > raster.scale * PASSING_STRETCH)
    return false;
  if (raster.stretchedFrame == frame) return true;
  // A raster of 1 drawn at 1.1 and then at 1.15 is still being resized, so it may stretch. At 1.15
  // again in the next frame it rests, and Choose moves on. The old values must be compared before
  // they are replaced.
  const bool rests = raster.stretchedFrame == frame - 1 && std::abs(raster.stretchedTo / scale - 1) < 1e-5f;
  raster.stretchedFrame = frame;
  raster.stretchedTo = scale;
  return !rests;
}

const RasterCache::Glyph* RasterCache::ForGlyph(char32_t code, GlyphLook look) {
  // Rounds the look in place, so that a glyph is painted at exactly the size in its key: 10.03
  // pixels count as 120 steps and become 10.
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
    // The sign of y flips: an origin of (1, -8) with a size of (6, 10) gives an area from (1, -2)
    // to (7, 8).
    glyph = {atlas_.Add(size, [shape, look] { return shape->Rasterize(look); }),
             {Vec2(origin.x, -origin.y - size.y), Vec2(origin.x + size.x, -origin.y)},
             shape->IsColored()};
  }
  atlas_.Use(glyph.slot);
  return &glyph;
}

void RasterCache::Prewarm(const std::vector<std::string>& sprites, float scale) {
  for (const std::string& name : sprites) {
    const Picture* picture = Sprite(name).Load();
    if (!picture) continue;
    background_.Place({picture, BucketFor(*picture, UsefulScale(*picture, scale))},
                      BackgroundPainter::Urgency::Someday);
  }
}

void RasterCache::AdoptFromBackground() {
  // Tested before each result, so the last may exceed the limit: two of 300,000 texels are adopted
  // and a third waits.
  for (size_t texels = 0; texels < ADOPTED_TEXELS_PER_PASS;) {
    std::optional<BackgroundPainter::Result> done = background_.TakeResult();
    if (!done) return;
    const BackgroundPainter::Order& order = done->order;
    std::vector<Raster>& rasters = pictures_[order.picture];
    const auto isSame = [&](const Raster& each) {
      return each.scale == order.scale && each.silhouette == order.silhouette;
    };
    // Choose may have painted the same bucket in the meantime. The duplicate is dropped and does
    // not count towards the limit.
    if (std::ranges::any_of(rasters, isSame)) continue;
    texels += done->bitmap.pixels.size();
    rasters.push_back({order.scale, order.silhouette, atlas_.Adopt(std::move(done->bitmap))});
  }
}

void RasterCache::BeginPass() {
  drawsEachFrame_ = std::exchange(passFrame_, Time::Frame()) == Time::Frame() - 1;
  const size_t screenBytes = sizeof(Pixel) * Screen::Width() * Screen::Height();
  // Nearest does not check slots, so rasters without a valid one must be gone before the next
  // request.
  if (atlas_.BeginPass(std::max(LEAST_BUDGET, BUDGET_IN_SCREENS * screenBytes))) {
    std::erase_if(glyphs_, [](const auto& entry) { return !entry.second.slot.IsValid(); });
    for (auto& [picture, rasters] : pictures_)
      std::erase_if(rasters, [](const Raster& each) { return !each.slot.IsValid(); });
  }
  AdoptFromBackground();
}

}  // namespace Engine

/*
 * Draws textured triangles into a bitmap on the CPU. The image is cut into bands, each filled in
 * its own scratch bitmap and then copied to its rows. Within a band the triangles go from last to
 * first, each pixel taking only what shows through the colour already there, and the background
 * comes last. The blending relies on colours already multiplied by their alpha, with alpha in the
 * top byte. FillTriangle finds the span of pixels in each row, and SpanFiller samples, tints and
 * blends it.
 */
#include <array>
#include <cstring>
#include <glm/common.hpp>

#include "engine/render/raster/DrawList.h"
#include "engine/render/raster/Parallel.h"

namespace Engine {
namespace {

// Corners are snapped to a fine grid, so that two triangles agree exactly on who owns the pixels of a shared edge.
constexpr int64_t SUBPIXELS = 256;
constexpr float FARTHEST_PIXEL = 1e6f;
constexpr float TEXEL_ONE = 65536;

constexpr int BAND_HEIGHT = 64;
constexpr int PIXELS_WORTH_A_THREAD = 120'000;

// Pixels go four at a time, with 16 bits for each channel while they are multiplied.
constexpr int LANES = 4;
using Words = uint32_t __attribute__((vector_size(16)));
using Pairs = uint64_t __attribute__((vector_size(16)));
using Shorts = uint16_t __attribute__((vector_size(16)));

// Holds four pixels as two sets of alternate bytes, each byte widened to 16 bits so that a product
// of two bytes fits.
struct Channels {
  static Channels Of(Words pixels) { return {Shorts(pixels) & 255, Shorts(pixels) >> 8}; }
  Words Packed() const { return Words(redBlue | greenAlpha << 8); }

  Shorts redBlue, greenAlpha;
};

inline Shorts ForBothHalves(Words bytes) { return Shorts(bytes | bytes << 16); }
// `b - a` may wrap below zero, but the sum wraps back, as the result is at most 255 * 256 + 128.
// From 200 to 100 at 64 this is (51200 - 6400 + 128) >> 8 = 175.
inline Shorts Mix(Shorts a, Shorts b, Shorts of256) { return ((a << 8) + (b - a) * of256 + 128) >> 8; }
inline Channels Mix(Channels a, Channels b, Shorts of256) {
  return {Mix(a.redBlue, b.redBlue, of256), Mix(a.greenAlpha, b.greenAlpha, of256)};
}
inline Shorts Scaled(Shorts value, Shorts of255) {
  // Together with the next line this divides by 255, rounded, using only shifts. 255 times 255
  // gives 65153, then 65407 >> 8 = 255, so full strength changes nothing.
  const Shorts product = value * of255 + 128;
  return (product + (product >> 8)) >> 8;
}
inline Channels Scaled(Channels a, Channels b) {
  return {Scaled(a.redBlue, b.redBlue), Scaled(a.greenAlpha, b.greenAlpha)};
}

inline Words Over(Words front, Words back) {
  // The share of the back that shows is 255 minus the front's alpha, repeated in both halves of
  // the word to reach all four channels.
  const Shorts kept = ForBothHalves(~front >> 24);
  return front + Scaled(Channels::Of(back), {kept, kept}).Packed();
}

inline bool IsZero(Words words) { return (Pairs(words)[0] | Pairs(words)[1]) == 0; }
inline bool IsOpaque(Words pixels) { return IsZero(~pixels >> 24); }

inline Words Load(const Pixel* pixels) {
  Words words;
  std::memcpy(&words, pixels, sizeof words);
  return words;
}
inline void Store(Pixel* pixels, Words words) { std::memcpy(pixels, &words, sizeof words); }

// Bilinear, at texel coordinates with 16 bits of fraction.
inline Words Sample(const Pixel* page, int width, Words u, Words v) {
  const auto pairAt = [](const Pixel* texel) {
    uint64_t pair;
    std::memcpy(&pair, texel, sizeof pair);
    return pair;
  };
  const Words index = (v >> 16) * width + (u >> 16);
  // One load takes a texel and its right neighbour, and the lower row is read as well. The whole
  // part of u and v must therefore stay below the last column and row, which TexelAt ensures.
  const auto pairsAt = [&](const Pixel* row, int lane) {
    return Words(Pairs{pairAt(row + index[lane]), pairAt(row + index[lane + 1])});
  };
  const Words upper[] = {pairsAt(page, 0), pairsAt(page, 2)};
  const Words lower[] = {pairsAt(page + width, 0), pairsAt(page + width, 2)};

  // Most of a picture is clear or of one colour, and needs no filtering.
  const Words flat = __builtin_shufflevector(upper[0], upper[0], 0, 0, 0, 0);
  if (IsZero((upper[0] ^ flat) | (upper[1] ^ flat) | (lower[0] ^ flat) | (lower[1] ^ flat))) return flat;

  const Shorts rightward = ForBothHalves(u >> 8 & 255);
  // After the shuffles the even entries are the left texels of the four pixels and the odd ones
  // the right texels.
  const auto alongRow = [&](const Words* pairs) {
    return Mix(Channels::Of(__builtin_shufflevector(pairs[0], pairs[1], 0, 2, 4, 6)),
               Channels::Of(__builtin_shufflevector(pairs[0], pairs[1], 1, 3, 5, 7)), rightward);
  };
  return Mix(alongRow(upper), alongRow(lower), ForBothHalves(v >> 8 & 255)).Packed();
}

// Fills the rows of one triangle from its page, behind what is there already.
class SpanFiller {
 public:
  SpanFiller(const Bitmap& page, const DrawList::Vertex* v) : page_(page), tint_(v[0].tint) {
    const Vec2 size = page.size;
    const Affine toTarget{v[1].position - v[0].position, v[2].position - v[0].position, v[0].position};
    // Half a texel is taken off so that whole coordinates fall on texel centres, where no
    // neighbour is mixed in.
    const Affine toPage{(v[1].uv - v[0].uv) * size, (v[2].uv - v[0].uv) * size, v[0].uv * size - 0.5f};
    toTexel_ = toPage * toTarget.Inverse();
  }

  [[gnu::flatten]] void Fill(Pixel* row, int y, int first, int end) const {
    const Vec2i from = TexelAt(first, y);
    // Only the two ends are computed and held inside the page. The division rounds towards zero,
    // so the steps never run past the last pixel's texel.
    const Vec2i step = end - first > 1 ? (TexelAt(end - 1, y) - from) / (end - first - 1) : Vec2i{0};
    const Pixel* page = page_.pixels.data();
    const int width = page_.size.x;
    const bool isTinted = tint_ != WhitePixel(255);
    const Channels tint = Channels::Of(Words{} + tint_);
    const auto blend = [&](Pixel* pixels, Words u, Words v, Words mask) {
      const Words front = Load(pixels);
      // Lanes outside the mask count as opaque, so a group is skipped as soon as the pixels that
      // matter are finished.
      if (IsOpaque(front | ~mask)) return;
      Words texels = Sample(page, width, u & mask, v & mask) & mask;
      if (IsZero(texels)) return;
      if (isTinted) texels = Scaled(Channels::Of(texels), tint).Packed();
      Store(pixels, IsZero(front) ? texels : Over(front, texels));
    };

    constexpr Words LANE{0, 1, 2, 3};
    Words u = from.x + LANE * step.x, v = from.y + LANE * step.y;
    for (; first + LANES <= end; first += LANES, u += LANES * step.x, v += LANES * step.y)
      blend(row + first, u, v, ~Words{});
    // One to three pixels are left. The other lanes get zero texels, which Over adds without
    // effect, so writing the whole group leaves those pixels as they were.
    if (first < end) blend(row + first, u, v, Words(LANE < static_cast<uint32_t>(end - first)));
  }

 private:
  // Held inside the page, and with both ends of a span all that lies between them.
  Vec2i TexelAt(int x, int y) const {
    // Sample keeps only eight bits of the fraction. Adding 1/512, half of the smallest weight,
    // turns its cut into rounding to the nearest.
    const Vec2 texel = toTexel_ * Vec2(x + 0.5f, y + 0.5f) + 1 / 512.0f;
    const auto fixed = [](float value, int count) {
      // On a page 256 wide the value stops at 254.99, so that the right neighbour is texel 255,
      // the last one.
      return (value > 0 ? std::min(value, count - 1.01f) : 0) * TEXEL_ONE;
    };
    return Vec2i(fixed(texel.x, page_.size.x), fixed(texel.y, page_.size.y));
  }

  const Bitmap& page_;
  Pixel tint_;
  Affine toTexel_;
};

struct Corner {
  int64_t x, y;
};

Corner Snap(Vec2 position) {
  // The clamp keeps later products within 64 bits: the widest edge spans 5.12e8 subpixels, or
  // about 3.4e13 with the 16 bits of fraction.
  const Vec2 subpixels = glm::clamp(position, -FARTHEST_PIXEL, FARTHEST_PIXEL) * float{SUBPIXELS};
  return {std::lrint(subpixels.x), std::lrint(subpixels.y)};
}

// The first pixel whose centre is at or past that many subpixels.
int FirstPixelFrom(int64_t subpixels) { return static_cast<int>((subpixels + SUBPIXELS / 2 - 1) >> 8); }

// Runs from the upper corner to the lower. A level edge would divide by zero, hence the least
// height of 1; its slope is never used, because no row centre that FillTriangle visits falls to
// such an edge.
struct Edge {
  Edge(Corner upper, Corner lower)
      : start(upper), slope((lower.x - upper.x) * 65536 / std::max<int64_t>(lower.y - upper.y, 1)) {}
  int FirstPixelAt(int64_t y) const { return FirstPixelFrom(start.x + ((y - start.y) * slope >> 16)); }

  Corner start;
  int64_t slope;  // With 16 bits of fraction.
};

void FillTriangle(Bitmap& band, int bandTop, const DrawList::Batch& batch, const DrawList::Vertex* v) {
  const auto [highest, lowest] = std::minmax({v[0].position.y, v[1].position.y, v[2].position.y});
  if (lowest < bandTop || highest > bandTop + band.size.y) return;

  std::array corners{Snap(v[0].position), Snap(v[1].position), Snap(v[2].position)};
  // The long edge bounds every row, and the other two take turns at the middle corner. Sorting
  // also makes two triangles compute a shared sloping edge from the same corners in the same
  // order.
  std::ranges::sort(corners, {}, &Corner::y);
  const auto [top, middle, bottom] = corners;
  const Edge longEdge(top, bottom), upperEdge(top, middle), lowerEdge(middle, bottom);
  const SpanFiller filler(batch.page->bitmap, v);

  const Vec2i clipMin = batch.clip.min, clipMax = batch.clip.max;
  const int endRow = std::min({FirstPixelFrom(bottom.y), clipMax.y, bandTop + band.size.y});
  for (int row = std::max({FirstPixelFrom(top.y), clipMin.y, bandTop}); row < endRow; ++row) {
    const int64_t y = row * SUBPIXELS + SUBPIXELS / 2;
    const int a = longEdge.FirstPixelAt(y), b = (y < middle.y ? upperEdge : lowerEdge).FirstPixelAt(y);
    // `first` belongs to the span and `end` does not, so where one triangle stops at a shared edge
    // its neighbour begins, without a gap or a pixel drawn twice.
    const int first = std::max(std::min(a, b), clipMin.x), end = std::min(std::max(a, b), clipMax.x);
    if (first < end) filler.Fill(band.Row(row - bandTop), row, first, end);
  }
}

// Works in whole groups and may touch up to three pixels past `count`, so the row needs that much
// room.
void FillBehind(Pixel* row, int count, Pixel color) {
  for (int x = 0; x < count; x += LANES) {
    if (const Words front = Load(row + x); !IsOpaque(front)) Store(row + x, Over(front, Words{} + color));
  }
}

}  // namespace

Bitmap Rasterize(const DrawList& list) {
  Bitmap target(list.size);
  // Rounded up: 1080 rows make 17 bands, the last of them 56 rows high.
  const int bands = (list.size.y + BAND_HEIGHT - 1) / BAND_HEIGHT;
  ParallelFor(bands, std::ssize(target.pixels) / PIXELS_WORTH_A_THREAD, [&](size_t index) {
    // A band of its own stays in the thread's cache, and has room for a last group of pixels to overshoot its row.
    const int top = static_cast<int>(index) * BAND_HEIGHT;
    Bitmap band({list.size.x + LANES, std::min(BAND_HEIGHT, list.size.y - top)});
    // From front to back, so that what is hidden is never sampled.
    for (auto batch = list.batches.rbegin(); batch != list.batches.rend(); ++batch) {
      for (size_t end = batch->vertexCount; end > 0; end -= 3)
        FillTriangle(band, top, *batch, &list.vertices[batch->firstVertex + end - 3]);
    }
    for (int y = 0; y < band.size.y; ++y) {
      FillBehind(band.Row(y), list.size.x, ToPixel(list.background));
      std::copy_n(band.Row(y), list.size.x, target.Row(top + y));
    }
  });
  return target;
}

}  // namespace Engine

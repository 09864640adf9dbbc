/*
 * Turns rectangles, sprites and fans into triangles in the target's DrawList. The drawing methods
 * combine the view with the shape's transform, drop what IsVisible rejects before loading any
 * picture, and ask the raster cache for a slot that suits the size on screen. AddQuad and AddFan
 * then append vertices to the current batch. The view and the clip stack are shared state, so
 * SetView and PushClip affect only what is drawn after them.
 */
#include "engine/render/Painter.h"

#include <array>
#include <glm/common.hpp>

#include "engine/core/PerRun.h"
#include "engine/render/raster/DrawList.h"
#include "engine/render/raster/RasterCache.h"

namespace Engine {
namespace {

constexpr Rect WHOLE{Vec2{0}, Vec2{1}};
constexpr float MOST_TILES = 40'000;

// Target pixels for each pixel of a picture that is `fullSize` large, along its more stretched axis.
float ScaleOf(const Picture& picture, const Affine& toPixels, Vec2 fullSize) {
  // A picture 100 pixels wide, drawn 2 units wide at 96 target pixels per unit, gives 2 / 100 * 96
  // = 1.92.
  const Vec2 units = glm::abs(fullSize) / picture.Size();
  return std::max(Length(toPixels.x) * units.x, Length(toPixels.y) * units.y);
}

Rect NaturalArea(const Sprite& sprite) {
  const Picture* picture = sprite.Load();
  if (!picture) return {};
  // The area is laid out around the pivot: a pivot of 0.5 reaches half the size to either side of
  // the origin.
  const Vec2 size = picture->Size() / PIXELS_PER_UNIT;
  return {-picture->Pivot() * size, (1.0f - picture->Pivot()) * size};
}

}  // namespace

Painter::Painter(DrawList& target)
    : target_(target), rasters_(PerRun<RasterCache>()), clips_{Rect{Vec2{0}, target.size}} {}

void Painter::SetView(const Affine& toPixels) { view_ = toPixels; }
Rect Painter::VisibleArea() const { return view_.Inverse().Bounds(clips_.back()); }

void Painter::PushClip(const Affine& transform, Rect area) {
  const Rect bounds = (view_ * transform).Bounds(area);
  // Rounding keeps clips on whole pixels, and intersecting means that an inner clip can never
  // widen an outer one.
  clips_.push_back(Intersection(clips_.back(), {glm::round(bounds.min), glm::round(bounds.max)}));
}

void Painter::PopClip() {
  // The target's own area stays at the bottom, so clips_.back() is valid even after a surplus
  // PopClip.
  if (clips_.size() > 1) clips_.pop_back();
}

void Painter::FillRect(const Affine& transform, Rect area, Color color) {
  const Affine toPixels = view_ * transform;
  if (IsVisible(toPixels, area, color)) AddQuad(rasters_.White(), toPixels, area, WHOLE, color);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& transform, Rect area, Color tint, Rect uv) {
  AddPicture(sprite, transform, area, tint, uv, false);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& transform, Color tint) {
  AddPicture(sprite, transform, NaturalArea(sprite), tint, WHOLE, false);
}

void Painter::DrawSilhouette(const Sprite& sprite, const Affine& transform, Color color) {
  AddPicture(sprite, transform, NaturalArea(sprite), color, WHOLE, true);
}

void Painter::DrawSliced(const Sprite& sprite, const Affine& transform, Rect area, Color tint, float unitsPerPixel) {
  const Affine toPixels = view_ * transform;
  const Picture* picture = IsVisible(toPixels, area, tint) ? sprite.Load() : nullptr;
  if (!picture || area.Size().x <= 0 || area.Size().y <= 0) return;
  const Borders slices = picture->Slices();
  const Vec2 low{slices.left, slices.bottom}, high{slices.right, slices.top};
  if (low + high == Vec2{0}) return DrawSprite(sprite, transform, area, tint);

  // Borders that do not fit shrink on both axes alike, which keeps round corners round.
  const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
  // Borders of 20 and 20 pixels at 1 unit each do not fit an area 30 wide: room is 30 / 40 = 0.75,
  // so each shrinks to 15 and the middle column vanishes.
  const float unit = std::min({unitsPerPixel, room.x, room.y});
  // Each entry holds an x stop and a y stop. A cell takes its x from one pair and its y from
  // another, and uvs follows the same order.
  const std::array stops{area.min, area.min + low * unit, area.max - high * unit, area.max};
  const std::array uvs{Vec2{0}, low / picture->Size(), 1.0f - high / picture->Size(), Vec2{1}};
  // The scale comes from the size of the borders, not from the stretched middle, so the corners
  // get a raster that fits them.
  const AtlasSlot& slot = rasters_.ForPicture(*picture, ScaleOf(*picture, toPixels, picture->Size() * unit), false);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [x, y](const auto& at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
      AddQuad(slot, toPixels, cell(stops), cell(uvs), tint);
    }
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Affine& transform, Rect area, Color tint, Vec2 tileSize,
                        Vec2 offset) {
  const Affine toPixels = view_ * transform;
  const Picture* picture = IsVisible(toPixels, area, tint) ? sprite.Load() : nullptr;
  if (!picture || !(tileSize.x > 0 && tileSize.y > 0)) return;

  // Only tiles that reach the clip are counted, with a margin of one pixel on each side.
  const Rect shown =
      Intersection(area, toPixels.Inverse().Bounds({clips_.back().min - 1.0f, clips_.back().max + 1.0f}));
  // Whole tiles of offset change nothing, so only the fraction counts. With an offset of 0.25,
  // tiles 10 wide and an area from 0, the first tile spans -2.5 to 7.5. It is cut to 0 to 7.5 and
  // shows uv 0.25 to 1.
  const Vec2 origin = area.min - glm::fract(offset) * tileSize;
  const Vec2 first = glm::floor((shown.min - origin) / tileSize);
  const Vec2 count = glm::ceil((shown.max - origin) / tileSize) - first;
  // Too many tiles draw nothing at all. Written as a negation, the test also rejects a count that
  // is not a number.
  if (!(count.x * count.y <= MOST_TILES)) return;

  const AtlasSlot& slot = rasters_.ForPicture(*picture, ScaleOf(*picture, toPixels, tileSize), false);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      // Neighbours work out a shared corner by the same sum, so no gap can open between them.
      const Vec2 index = first + Vec2(x, y);
      const Rect tile{origin + index * tileSize, origin + (index + 1.0f) * tileSize};
      const Rect part = Intersection(tile, area);
      AddQuad(slot, toPixels, part, {(part.min - tile.min) / tileSize, (part.max - tile.min) / tileSize}, tint);
    }
  }
}

void Painter::DrawFan(const Sprite& sprite, const Affine& transform, std::span<const Vertex> fan, Vec2 fullSize,
                      Color tint) {
  if (fan.size() < 3) return;
  Rect area{fan[0].position, fan[0].position};
  // The bounding box serves the visibility test alone; the fan itself is passed on unchanged.
  for (const Vertex& vertex : fan) area = {glm::min(area.min, vertex.position), glm::max(area.max, vertex.position)};
  const Affine toPixels = view_ * transform;
  const Picture* picture = IsVisible(toPixels, area, tint) ? sprite.Load() : nullptr;
  if (picture) AddFan(rasters_.ForPicture(*picture, ScaleOf(*picture, toPixels, fullSize), false), toPixels, fan, tint);
}

bool Painter::IsVisible(const Affine& toPixels, Rect area, Color tint) const {
  if (!(tint.a > 0.002f)) return false;
  const Vec2 shown = Intersection(toPixels.Bounds(area), clips_.back()).Size();
  // The sum stops being finite as soon as one corner coordinate is infinite or not a number, which
  // keeps such values out of the vertices.
  return shown.x > 0 && shown.y > 0 && std::isfinite(SqrLength(toPixels * area.min + toPixels * area.max));
}

void Painter::AddPicture(const Sprite& sprite, const Affine& transform, Rect area, Color tint, Rect uv,
                         bool silhouette) {
  const Affine toPixels = view_ * transform;
  const Picture* picture = IsVisible(toPixels, area, tint) ? sprite.Load() : nullptr;
  if (!picture) return;
  // The scale is that of the whole sprite: half of it (uv 0.5 wide) stretched over 100 units
  // counts as 200. The absolute value admits mirrored uv, and the lower limit prevents division by
  // zero.
  const float scale = ScaleOf(*picture, toPixels, area.Size() / glm::max(glm::abs(uv.Size()), 1e-4f));
  AddQuad(rasters_.ForPicture(*picture, scale, silhouette), toPixels, area, uv, tint);
}

void Painter::AddQuad(const AtlasSlot& slot, const Affine& toPixels, Rect area, Rect uv, Color tint) {
  // Flat quads are dropped here, such as the middle cells of a sliced sprite whose borders meet.
  if (area.min.x == area.max.x || area.min.y == area.max.y) return;
  // The corners run round the edge, as a fan needs, so that its two triangles cover the rectangle.
  const std::array<Vertex, 4> corners{{{area.min, uv.min},
                                       {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
                                       {area.max, uv.max},
                                       {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}}};
  AddFan(slot, toPixels, corners, tint);
}

void Painter::AddFan(const AtlasSlot& slot, const Affine& toPixels, std::span<const Vertex> fan, Color tint) {
  const auto height = static_cast<float>(target_.size.y);
  const Rect& limit = clips_.back();
  // Clips count from the bottom and the DrawList from the top. On a target 960 high, y 100 to 300
  // becomes 660 to 860.
  const Rect clip{{limit.min.x, height - limit.max.y}, {limit.max.x, height - limit.min.y}};
  auto& batches = target_.batches;
  // Only the last batch is compared, never an earlier one, because joining an earlier batch would
  // change the order in which shapes overlap.
  if (batches.empty() || batches.back().page != slot.page || batches.back().clip != clip) {
    batches.push_back({slot.page, clip, target_.vertices.size()});
  }

  const Pixel packedTint = ToPixel(tint);
  const auto convert = [&](const Vertex& vertex) {
    const Vec2 position = toPixels * vertex.position;
    // Clamping keeps the texels inside this slot, away from its neighbours on the page. The
    // vertical axis is turned over here as well.
    const Vec2 within{Clamp01(vertex.uv.x), 1 - Clamp01(vertex.uv.y)};
    const Vec2 texel = Vec2(slot.area.origin) + within * Vec2(slot.area.size);
    return DrawList::Vertex{{position.x, height - position.y}, texel / Vec2(slot.page->bitmap.size), packedTint};
  };
  const DrawList::Vertex hub = convert(fan[0]);
  DrawList::Vertex previous = convert(fan[1]);
  // Each further vertex adds one triangle with the hub and its predecessor, so a quad becomes 2
  // triangles and 6 vertices. The batch's vertexCount must grow in step with the vertices added.
  for (const Vertex& vertex : fan.subspan(2)) {
    const DrawList::Vertex next = convert(vertex);
    target_.vertices.insert(target_.vertices.end(), {hub, previous, next});
    batches.back().vertexCount += 3;
    previous = next;
  }
}

}  // namespace Engine

/*
 * Draws a sprite or a plain colour in two steps: the mode settles the area and the part of the
 * picture, then the fill cuts both down. Straight fills cut rectangles, while a partial radial
 * fill of a sprite leaves early through `DrawSector` as a fan around the middle.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace Engine {
namespace {

Rect PartOf(const Rect& whole, const Rect& fractions) {
  return {whole.min + whole.Size() * fractions.min, whole.min + whole.Size() * fractions.max};
}

// Where a ray from the middle of the unit square, `turns` clockwise from the top, leaves it.
Vec2 OnSquare(float turns) {
  const Vec2 direction{std::sin(turns * 360 * DEG_TO_RAD), std::cos(turns * 360 * DEG_TO_RAD)};
  // Dividing by the longer component stretches the direction to the edge: an eighth of a turn
  // gives (0.71, 0.71), then (1, 1), the top right corner.
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Draw(Painter& painter, Color tint) {
  const Sprite& sprite = override_ ? override_ : sprite_;
  const Affine& transform = Self().LocalToWorld();
  Rect area = GetRect()->LocalRect();
  if (fillAmount_ <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
  if (!sprite) return painter.FillRect(transform, PartOf(area, FilledPart()), tint);

  const Vec2 native = glm::max(sprite.Size(), Vec2{1});
  const Vec2 ratio = area.Size() / native;
  if (mode == Mode::KeepAspect) area = Rect::Around(area.Centre(), native * std::min(ratio.x, ratio.y));
  if (fill == Fill::Radial && fillAmount_ < 1) return DrawSector(painter, sprite, area, tint);

  Rect uv{Vec2{0}, Vec2{1}};
  // A 200 by 100 area and a square sprite of 100 give ratios 2 and 1, so the full width and the
  // middle half of the height show.
  if (mode == Mode::Cover) uv = Rect::Around(Vec2{0.5f}, ratio / std::max(ratio.x, ratio.y));
  area = PartOf(area, FilledPart());
  if (mode == Mode::Sliced) {
    painter.DrawSliced(sprite, transform, area, tint, pixelScale);
  } else if (mode == Mode::Tiled) {
    painter.DrawTiled(sprite, transform, area, tint, native * pixelScale, tileOffset);
  } else {
    // Cutting the picture by the same part as the area uncovers it instead of squeezing it.
    painter.DrawSprite(sprite, transform, area, tint, PartOf(uv, FilledPart()));
  }
}

Rect Image::FilledPart() const {
  Rect part{Vec2{0}, Vec2{1}};
  const int axis = fill == Fill::Horizontal ? 0 : 1;
  if (fillReversed) {
    part.min[axis] = 1 - fillAmount_;
  } else {
    part.max[axis] = fillAmount_;
  }
  return part;
}

void Image::DrawSector(Painter& painter, const Sprite& sprite, Rect area, Color tint) const {
  std::vector<Painter::Vertex> fan;
  const auto add = [&](Vec2 uv) { fan.push_back({area.min + area.Size() * uv, uv}); };
  const float direction = fillReversed ? -1 : 1;
  add(Vec2{0.5f});
  add(OnSquare(0));
  // Corners lie at odd eighths of a turn. An amount of 0.5 passes those at 0.125 and 0.375, then
  // ends at the middle of the bottom edge.
  for (float corner = 0.125f; corner < fillAmount_; corner += 0.25f) add(OnSquare(corner * direction));
  add(OnSquare(fillAmount_ * direction));
  painter.DrawFan(sprite, Self().LocalToWorld(), fan, area.Size(), tint);
}

}  // namespace Engine

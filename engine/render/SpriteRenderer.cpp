/*
 * Draws one sprite in one of three modes, all over the same rectangle. Area lays that rectangle
 * around the pivot and Flip mirrors it, and culling and drawing share both, so the bounds match
 * what is shown.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace Engine {

SpriteRenderer::SpriteRenderer(Sprite shown, SortingLayer layer, int order) : sprite(std::move(shown)) {
  sortingLayer = layer;
  sortingOrder = order;
}

Rect SpriteRenderer::LocalBounds() const { return Flip().Bounds(Area()); }

void SpriteRenderer::Draw(Painter& painter) {
  // The flip applies first, in local space, and so mirrors about the pivot.
  const Affine transform = Self().LocalToWorld() * Flip();
  switch (mode) {
    case Mode::Simple:
      return painter.DrawSprite(sprite, transform, Area(), color_);
    case Mode::Sliced:
      return painter.DrawSliced(sprite, transform, Area(), color_, 1 / PIXELS_PER_UNIT);
    case Mode::Tiled:
      // Whole tiles make no visible difference, so only the fraction is kept, in doubles, before a
      // long game time could cost a float its precision.
      const Vec2 scrolled = glm::fract(glm::dvec2(tileScroll) * Time::PreciseNow());
      return painter.DrawTiled(sprite, transform, Area(), color_, sprite.Size() / PIXELS_PER_UNIT,
                               tileOffset + scrolled);
  }
}

Rect SpriteRenderer::Area() const {
  const Vec2 extent = size ? *size : sprite.Size() / PIXELS_PER_UNIT;
  const Vec2 pivot = sprite.Pivot();
  return {-pivot * extent, (1.0f - pivot) * extent};
}

Affine SpriteRenderer::Flip() const { return Affine::From(Vec2{0}, 0, Vec2(flipX ? -1 : 1, flipY ? -1 : 1)); }

}  // namespace Engine

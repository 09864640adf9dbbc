#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Renderer {
 public:
  // How the sprite fills `size`.
  enum class Mode { Simple, Sliced, Tiled };

  explicit SpriteRenderer(Sprite shown = {}, SortingLayer layer = SortingLayer::Actors, int order = 0);

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;

  Sprite sprite;
  Mode mode = Mode::Simple;
  std::optional<Vec2> size;  // In world units; none for the sprite's own.
  bool flipX = false;
  bool flipY = false;
  Vec2 tileOffset{0};  // In tiles.
  Vec2 tileScroll{0};  // In tiles for each second of game time; a positive x moves the picture left.

 private:
  Rect Area() const;
  Affine Flip() const;

  Color color_;
};

}  // namespace Engine

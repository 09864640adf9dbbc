#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A sprite over its object's rectangle, or a plain colour when it has none.
class Image : public Graphic {
 public:
  // `Cover` keeps the aspect too, but crops the picture to fill the rectangle.
  enum class Mode { Simple, KeepAspect, Cover, Sliced, Tiled };
  // From the left, from the bottom, and clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  Image() = default;
  explicit Image(Sprite sprite, Mode drawMode = Mode::Simple) : mode(drawMode), sprite_(std::move(sprite)) {}

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  void SetOverrideSprite(Sprite sprite) { override_ = std::move(sprite); }  // Shown instead until it is emptied.
  void SetNativeSize() { GetRect()->SetSize(sprite_.Size()); }

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? Clamp01(amount) : 0; }

  void Draw(Painter& painter, Color tint) override;

  Mode mode = Mode::Simple;
  Fill fill = Fill::Horizontal;
  bool fillReversed = false;
  float pixelScale = 1;  // Units to a pixel of the sprite, for slices and tiles.
  Vec2 tileOffset{0};    // In tiles; move it to scroll the picture.

 private:
  Rect FilledPart() const;  // In fractions of the whole.
  void DrawSector(Painter& painter, const Sprite& sprite, Rect area, Color tint) const;

  Sprite sprite_;
  Sprite override_;
  float fillAmount_ = 1;
};

}  // namespace Engine

#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace Engine {

struct AtlasSlot;
struct DrawList;
class RasterCache;

// Collects one frame's shapes into batches. Shapes are given in local units with a transform into the current view.
// Sprites and glyphs are rasterised for the size at which they appear. What lies outside the clip costs next to
// nothing.
class Painter {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;  // Fractions of the sprite from its bottom left.
  };

  explicit Painter(DrawList& target);

  // From the units of what is drawn next (the world's, or a canvas's) to the target's pixels, from its bottom left.
  void SetView(const Affine& toPixels);
  Rect VisibleArea() const;  // In the view's units.

  // Limits drawing to the bounds of `area`, within any earlier limit.
  void PushClip(const Affine& transform, Rect area);
  void PopClip();

  void FillRect(const Affine& transform, Rect area, Color color);
  // Stretches the part `uv` of the sprite over `area`.
  void DrawSprite(const Sprite& sprite, const Affine& transform, Rect area, Color tint, Rect uv = {Vec2{0}, Vec2{1}});
  // At its own size in world units, with its pivot on the origin.
  void DrawSprite(const Sprite& sprite, const Affine& transform, Color tint);
  // The sprite's shape in one flat colour.
  void DrawSilhouette(const Sprite& sprite, const Affine& transform, Color color);
  void DrawSliced(const Sprite& sprite, const Affine& transform, Rect area, Color tint, float unitsPerPixel);
  // Repeats without seams; `offset` is in tiles.
  void DrawTiled(const Sprite& sprite, const Affine& transform, Rect area, Color tint, Vec2 tileSize, Vec2 offset = {});
  // A triangle fan; `fullSize` is how large the whole sprite would be.
  void DrawFan(const Sprite& sprite, const Affine& transform, std::span<const Vertex> fan, Vec2 fullSize, Color tint);
  void DrawText(const TextLayout& text, const Affine& transform, Color tint = {});

 private:
  bool IsVisible(const Affine& toPixels, Rect area, Color tint) const;
  void AddPicture(const Sprite& sprite, const Affine& transform, Rect area, Color tint, Rect uv, bool silhouette);
  void AddQuad(const AtlasSlot& slot, const Affine& toPixels, Rect area, Rect uv, Color tint);
  void AddFan(const AtlasSlot& slot, const Affine& toPixels, std::span<const Vertex> fan, Color tint);

  DrawList& target_;
  RasterCache& rasters_;
  Affine view_;
  std::vector<Rect> clips_;  // In whole pixels; the first is the target itself.
};

}  // namespace Engine

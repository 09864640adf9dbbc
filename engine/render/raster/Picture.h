#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/raster/Bitmap.h"

namespace Engine {

// A sprite's SVG file. It never changes, so any thread may rasterise it.
class Picture {
 public:
  static std::string PathOf(const std::string& spriteName) { return "art/" + spriteName + ".svg"; }

  explicit Picture(const std::string& spriteName);  // Throws `AssetError`.

  Vec2 Size() const { return size_; }
  Vec2 Pivot() const { return pivot_; }
  Borders Slices() const { return slices_; }

  Bitmap Rasterize(Vec2i pixels) const;  // Fills the bitmap exactly. Throws `AssetError`.

 private:
  std::string path_;
  std::string viewBox_;
  std::string rootAttributes_;
  std::string content_;  // From the end of the root tag on.
  Vec2 size_{0};
  Vec2 pivot_{0.5f};
  Borders slices_;
};

}  // namespace Engine

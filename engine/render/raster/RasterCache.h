#pragma once

#include <deque>
#include <thread>
#include <unordered_map>

#include "engine/render/raster/GlyphShape.h"
#include "engine/render/raster/Picture.h"

namespace Engine {

// Decides at which sizes pictures and glyphs are rasterised, and keeps the results. What it hands out is good until
// the next request.
class RasterCache {
 public:
  struct Glyph {
    AtlasSlot slot;
    Rect area;  // In pixels from the pen.
    bool isColored = false;
  };

  const AtlasSlot& White();
  // `scale` is target pixels for each pixel of the picture.
  const AtlasSlot& ForPicture(const Picture& picture, float scale, bool silhouette);
  const Glyph* ForGlyph(char32_t code, GlyphLook look);  // Null when there is nothing to draw.

  void Prewarm(const std::vector<std::string>& sprites, float scale);

  void BeginPass();
  void EndPass() { atlas_.EndPass(); }
  const Atlas& GetAtlas() const { return atlas_; }

 private:
  struct Raster {
    float scale = 0;
    bool silhouette = false;
    AtlasSlot slot;
    int64_t shownSince = -2;  // The first and the last frame of its latest unbroken use.
    int64_t usedFrame = -2;
    float stretchedTo = 0;  // The scale at which it was first drawn too large in the frame `stretchedFrame`.
    int64_t stretchedFrame = -2;
  };

  struct Prewarmed {
    std::string sprite;
    float scale = 0;
    Bitmap bitmap;
  };

  bool MayBePoppingIn(const Raster& raster) const;
  static bool MayStretch(Raster& raster, float scale);
  Raster* Reusable(const Picture& picture, float scale, bool silhouette);
  void AdoptPrewarmed();

  Atlas atlas_;
  AtlasSlot white_;
  std::unordered_map<const Picture*, std::vector<Raster>> pictures_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  int64_t passFrame_ = -2;
  bool drawsEachFrame_ = false;

  std::mutex prewarmedMutex_;
  std::deque<Prewarmed> prewarmed_;
  std::vector<std::jthread> prewarmers_;
};

}  // namespace Engine

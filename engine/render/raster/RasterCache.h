#pragma once

#include <unordered_map>

#include "engine/render/raster/BackgroundPainter.h"
#include "engine/render/raster/GlyphShape.h"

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
  // For frames that others follow: a raster of the wrong size then serves until the right one has been painted.
  void AllowStandIns(bool allow) { allowsStandIns_ = allow; }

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

  struct Neighbours {
    Raster* larger = nullptr;  // Or of the very size.
    Raster* smaller = nullptr;
  };

  bool MayBePoppingIn(const Raster& raster) const;
  static bool MayStretch(Raster& raster, float scale);
  Neighbours Nearest(const Picture& picture, float scale, bool silhouette);
  Raster& Choose(const Picture& picture, float scale, bool silhouette);
  void AdoptFromBackground();

  Atlas atlas_;
  AtlasSlot white_;
  std::unordered_map<const Picture*, std::vector<Raster>> pictures_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  int64_t passFrame_ = -2;
  bool drawsEachFrame_ = false;
  bool allowsStandIns_ = false;
  BackgroundPainter background_;
};

}  // namespace Engine

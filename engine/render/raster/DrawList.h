#pragma once

#include "engine/render/raster/Atlas.h"

namespace Engine {

// One finished image as textured triangles, in pixels from the target's top left. It is good until the next is made.
struct DrawList {
  struct Vertex {
    Vec2 position;
    Vec2 uv;     // Fractions of the page from its top left.
    Pixel tint;  // The same at all corners of a triangle.
  };

  struct Batch {
    AtlasPage* page = nullptr;
    Rect clip;
    size_t firstVertex = 0;
    size_t vertexCount = 0;  // Three for each triangle.
  };

  // Replaces the contents with what `paint` adds, and has every raster that it uses ready.
  void Record(Vec2i targetSize, const std::function<void()>& paint);

  Vec2i size{0};
  Color background = Colors::Black;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

// Draws on the processor, with the same coverage rule and filtering as a graphics card.
Bitmap Rasterize(const DrawList& list);

}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace Engine {

// 0xAABBGGRR with the colour multiplied by alpha, so that filtering next to transparent texels leaves no fringe.
using Pixel = uint32_t;

inline Pixel ToPixel(Color color) {
  const float alpha = Clamp01(color.a) * 255;
  const auto channel = [alpha](float value) { return static_cast<Pixel>(Clamp01(value) * alpha + 0.5f); };
  return channel(color.r) | channel(color.g) << 8 | channel(color.b) << 16 | channel(1) << 24;
}

inline Pixel WhitePixel(uint32_t alpha) { return alpha * 0x01010101; }

// The drawing code's working image, the top row first.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(Vec2i extent, Pixel fill = 0) : size(extent), pixels(static_cast<size_t>(size.x) * size.y, fill) {}
  explicit Bitmap(const Texture& texture);

  Pixel* Row(int y) { return &pixels[static_cast<size_t>(y) * size.x]; }
  const Pixel* Row(int y) const { return &pixels[static_cast<size_t>(y) * size.x]; }
  Texture ToTexture() const;

  Vec2i size{0};
  std::vector<Pixel> pixels;
};

}  // namespace Engine

/*
 * Converts between textures of plain RGBA bytes and bitmaps of premultiplied pixels, which loses
 * some precision where alpha is low.
 */
#include "engine/render/raster/Bitmap.h"

namespace Engine {

Bitmap::Bitmap(const Texture& texture) : Bitmap(texture.size) {
  const uint8_t* source = texture.rgba.data();
  for (Pixel& pixel : pixels) {
    const Pixel alpha = source[3];
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100, which `ToTexture` turns back
    // into 199.
    const auto channel = [&](int index) { return (source[index] * alpha + 127) / 255; };
    pixel = channel(0) | channel(1) << 8 | channel(2) << 16 | alpha << 24;
    source += 4;
  }
}

Texture Bitmap::ToTexture() const {
  Texture texture{size, std::vector<uint8_t>(4 * pixels.size())};
  uint8_t* target = texture.rgba.data();
  for (const Pixel pixel : pixels) {
    const Pixel alpha = pixel >> 24;
    for (const int shift : {0, 8, 16}) {
      const Pixel value = pixel >> shift & 255;
      *target++ = alpha == 0 || alpha == 255 ? value : std::min(255u, value * 255 / alpha);
    }
    *target++ = alpha;
  }
  return texture;
}

}  // namespace Engine

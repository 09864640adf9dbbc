/*
 * Moves images between encoded data, SDL surfaces and plain RGBA bytes. Both directions use the
 * same SDL format, so the bytes need no reordering.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/render/raster/Sdl.h"

namespace Engine {

Texture ToTexture(SDL_Surface& surface) {
  const Surface converted{SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0)};
  if (!converted) throw std::runtime_error(SDL_GetError());
  const auto* bytes = static_cast<const uint8_t*>(converted->pixels);
  // Rows of four-byte pixels carry no padding in SDL, so the whole image can be copied as one
  // block.
  return {{surface.w, surface.h}, {bytes, bytes + size_t{4} * surface.w * surface.h}};
}

Surface ViewAsSurface(const Texture& texture) {
  // The surface borrows the texture's bytes, so the texture must outlive it and keep its vector
  // unchanged.
  return Surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.rgba.data()), texture.size.x,
                                                    texture.size.y, 32, 4 * texture.size.x, SDL_PIXELFORMAT_RGBA32)};
}

std::optional<Texture> Texture::Decode(std::string_view pngOrJpeg) {
  const Handle<SDL_RWops, SDL_RWclose> stream{SDL_RWFromConstMem(pngOrJpeg.data(), static_cast<int>(pngOrJpeg.size()))};
  if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return std::nullopt;
  // The 0 leaves the stream open, since its handle closes it.
  const Surface surface{IMG_Load_RW(stream.get(), 0)};
  return surface ? std::optional(ToTexture(*surface)) : std::nullopt;
}

Color Texture::At(int x, int yFromTop) const {
  // In an image 10 wide, x 3 and y 2 start at byte 92. An index past the end throws.
  const uint8_t* pixel = &rgba.at(4 * (static_cast<size_t>(yFromTop) * size.x + x));
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Texture::SavePng(const std::filesystem::path& path) const {
  const Surface surface = ViewAsSurface(*this);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
  }
}

}  // namespace Engine

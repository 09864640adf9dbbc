#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

// Owns a handle of a C library.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

Texture ToTexture(SDL_Surface& surface);
Surface ViewAsSurface(const Texture& texture);  // Shares the texture's pixels.

}  // namespace Engine

#pragma once

#include <SDL.h>

#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

namespace Engine {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

Texture ToTexture(SDL_Surface& surface);
Surface ViewAsSurface(const Texture& texture);  // Shares the texture's pixels.

}  // namespace Engine

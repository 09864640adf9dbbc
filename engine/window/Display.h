#pragma once

#include <memory>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Engine {

struct DrawList;

// Puts frames into a window: through the graphics driver where there is a graphics card, and otherwise in software.
class Display {
 public:
  static std::unique_ptr<Display> For(SDL_Window* window);

  virtual ~Display() = default;

  virtual Vec2i PixelSize() const = 0;
  virtual void Show(const DrawList& frame) = 0;
  virtual void ForgetTextures() {}  // After the driver has lost them.
};

}  // namespace Engine

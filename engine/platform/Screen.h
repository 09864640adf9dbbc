#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

// The drawing surface, in pixels from its bottom left. The window keeps it current.
struct Screen {
  static Screen& Current();
  static int Width() { return Current().size.x; }
  static int Height() { return Current().size.y; }
  static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
  static Rect SafeArea() { return Current().safeArea.value_or(Rect{Vec2{0}, Current().size}); }

  Vec2i size{540, 960};  // Never below 1 x 1.
  float dpi = 240;       // As if the default window were a phone 360 dp wide.
  std::optional<Rect> safeArea;
  int targetFrameRate = 60;
};

}  // namespace Engine

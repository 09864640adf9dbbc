#pragma once

#include <vector>

#include "engine/render/TextLayout.h"

namespace Engine {

// What a `TextLayout` holds.
struct GlyphRuns {
  struct Glyph {
    char32_t code;
    Vec2 pen;
    Color color;
  };

  std::vector<Glyph> glyphs;
  TextStyle style;  // With the size that the text ended up at.
  Rect bounds;

  // How it was last drawn, which tells whether it is in the middle of a tween.
  mutable Vec2 drawnScale{0};
  mutable int64_t drawnFrame = -2;
};

}  // namespace Engine

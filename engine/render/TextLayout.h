#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Lengths are in the local units of whatever shows the text.
struct TextStyle {
  float size = 36;
  Color color;
  float outlineWidth = 0;  // As a fraction of the size.
  Color outlineColor = Colors::Black;
  HorizontalAlign align = HorizontalAlign::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  float minSize = 0;   // Above 0 the text shrinks as far as this to fit its box, and is then cut with an ellipsis.
  bool markup = true;  // Whether <color> tags count.

  bool operator==(const TextStyle&) const = default;
};

struct GlyphRuns;

// UTF-8 text broken into lines and placed in a box. It does not depend on the size at which it is drawn.
class TextLayout {
 public:
  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style, Rect box);

  // The room that the text wants at its full size; `wrapWidth` counts when the style wraps.
  static Vec2 Measure(std::string_view text, const TextStyle& style, float wrapWidth = 1e9f);

  Rect Bounds() const;

 private:
  friend class Painter;

  std::shared_ptr<const GlyphRuns> runs_;
};

}  // namespace Engine

#pragma once

#include <optional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace Engine {

// Text in the world, on the `Labels` layer unless told otherwise. It is laid out only when it is drawn.
class WorldLabel : public Renderer {
 public:
  static constexpr TextStyle DEFAULT_STYLE{.size = 0.3f, .outlineWidth = 0.12f};

  explicit WorldLabel(std::string text = {}, const TextStyle& textStyle = DEFAULT_STYLE);

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  Color GetColor() const { return style.color; }
  void SetColor(Color color) { style.color = color; }
  float Alpha() const { return style.color.a; }
  void SetAlpha(float alpha) { style.color.a = alpha; }
  Vec2 PreferredSize() const;

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;

  TextStyle style;  // In world units.
  // What the text is aligned, wrapped and shrunk in, centred on the object. Without a box it is aligned on the object.
  Vec2 boxSize{0};

 private:
  struct LaidOut {
    TextStyle style;
    Vec2 boxSize;
    TextLayout layout;
  };

  std::string text_;
  std::optional<LaidOut> laidOut_;
};

}  // namespace Engine

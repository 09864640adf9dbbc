#pragma once

#include <optional>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Engine {

// Text in its object's rectangle. Its colour is that of the letters: it leaves the outline and mark-up alone.
class Label : public Graphic, public LayoutContent {
 public:
  Label() = default;
  explicit Label(std::string text, const TextStyle& style = {});

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  TextStyle Style() const;
  void SetStyle(const TextStyle& style);

  float PreferredWidth() const;   // Without wrapping.
  float PreferredHeight() const;  // Wrapped to the present width, if the style wraps.
  float PreferredLength(int axis) override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }

  void Draw(Painter& painter, Color tint) override;
  Color OwnTint() const override { return Colors::White.WithAlpha(Alpha()); }

 private:
  struct Drawn {
    TextStyle style;
    Rect box;
    TextLayout layout;
  };

  void Invalidate();

  std::string text_;
  TextStyle style_;
  std::optional<Drawn> drawn_;
};

}  // namespace Engine

/*
 * Measures and draws text, keeping the last layout until the text, style or rectangle differs. The
 * graphic's colour is the one in force; `Style` puts it over the copy in `style_`, which may be
 * out of date.
 */
#include "engine/ui/Label.h"

#include "engine/render/Painter.h"

namespace Engine {

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
  SetColor(style.color);
}

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

TextStyle Label::Style() const {
  TextStyle style = style_;
  style.color = GetColor();
  return style;
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  SetColor(style.color);
  Invalidate();
}

// Rounded up, so that text given exactly this room neither wraps nor shrinks.
float Label::PreferredWidth() const { return std::ceil(TextLayout::Measure(text_, style_).x); }

float Label::PreferredHeight() const { return std::ceil(TextLayout::Measure(text_, style_, GetRect()->Size().x).y); }

void Label::Draw(Painter& painter, Color tint) {
  TextStyle style = Style();
  // Fading comes in through `tint`, so an alpha that changes in every frame does not force a new
  // layout.
  style.color.a = 1;
  const Rect box = GetRect()->LocalRect();
  if (!drawn_ || drawn_->style != style || drawn_->box != box) drawn_ = {style, box, TextLayout(text_, style, box)};
  painter.DrawText(drawn_->layout, Self().LocalToWorld(), tint);
}

void Label::Invalidate() {
  drawn_.reset();
  RectTransform& rect = *GetRect();
  // A label whose lengths are both its own takes no size from its text, so new text leaves the
  // layouts alone.
  if (rect.GetSizing(0) != Sizing::Own || rect.GetSizing(1) != Sizing::Own) rect.InvalidateLayout();
}

}  // namespace Engine

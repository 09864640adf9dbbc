#include "engine/render/WorldLabel.h"

#include "engine/render/Painter.h"

namespace Engine {

WorldLabel::WorldLabel(std::string text, const TextStyle& textStyle) : style(textStyle), text_(std::move(text)) {
  sortingLayer = SortingLayer::Labels;
}

void WorldLabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  laidOut_.reset();
}

Vec2 WorldLabel::PreferredSize() const { return TextLayout::Measure(text_, style, boxSize.x); }

// An upper bound that needs no layout, so that labels out of sight cost nothing: no byte is wider than an em.
Rect WorldLabel::LocalBounds() const {
  const size_t lines = style.wrap ? text_.size() : 1 + std::ranges::count(text_, '\n');
  return Rect::Around(Vec2{0}, boxSize + Vec2(text_.size() + 1, 1.5f * lines) * (2 * style.size));
}

void WorldLabel::Draw(Painter& painter) {
  // Alpha goes in as a tint, so that a fade does not lay the text out in each frame.
  TextStyle opaque = style;
  opaque.color.a = 1;
  if (!laidOut_ || laidOut_->style != opaque || laidOut_->boxSize != boxSize) {
    laidOut_ = {opaque, boxSize, TextLayout(text_, opaque, Rect::Around(Vec2{0}, boxSize))};
  }
  painter.DrawText(laidOut_->layout, Self().LocalToWorld(), Colors::White.WithAlpha(Alpha()));
}

}  // namespace Engine

#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "widgets/Placing.h"

// Widgets that show something. Those without a size are placed as `AddRow` is.
namespace Widgets {

// An overlay that is at least 1080 x 1920 units large, or 1920 x 1080 in a landscape window.
Ref<Canvas> MakeCanvas(std::string name, int sortingOrder = 0, Element parent = nullptr);

Ref<Label> AddLabel(Element parent, std::string text, const TextStyle& style = Theme::Body);

// "coin" stands for "ui/icons/coin"; a name with a slash is a sprite's own, and an empty one gives no sprite.
Sprite IconSprite(std::string_view icon);
Ref<Image> AddIcon(Element parent, std::string_view icon, float size = 96);
// At the sprite's own size unless one is given; nine-sliced if it has borders, and otherwise keeping its aspect.
Ref<Image> AddImage(Element parent, Sprite sprite);
Ref<Image> AddImage(Element parent, Sprite sprite, Vec2 size);

// Nine-slice backings. Give them a size, or a layout (`AsRow`, `AsColumn`) to fit.
Ref<Image> AddPanel(Element parent, Sprite sprite);
inline Ref<Image> AddCard(Element parent, Sprite sprite = "ui/card") { return AddPanel(parent, sprite); }
inline Ref<Image> AddWell(Element parent, Sprite sprite = "ui/well") { return AddPanel(parent, sprite); }

// These cover their parent and keep the pointer from what is behind.
Ref<Image> AddBlocker(Element parent, Color color = Theme::Dim);
Ref<Image> AddPattern(Element parent);

// A counter or tag: an optional icon and a text on a rounded backing. Its width may be `FIT`.
struct PillParts {
  operator Ref<Label>() const { return label; }

  Ref<SceneObject> root;
  Ref<Image> image;
  Ref<Image> icon;
  Ref<Label> label;
};
PillParts AddPill(Element parent, std::string text, std::string_view icon = {}, Vec2 size = {FIT, 80},
                  const TextStyle& style = Theme::Outlined, Sprite sprite = "ui/pill");
PillParts AddBadge(Element parent, std::string text);  // Small and red.

// Show progress with `fill->SetFillAmount`, which starts at 0. The label lies over the bar, and starts empty.
struct BarParts {
  Ref<SceneObject> root;
  Ref<Image> fill;
  Ref<Label> label;
};
BarParts AddProgressBar(Element parent, Vec2 size = {FILL, 64}, Sprite fill = "ui/bar_fill");

}  // namespace Widgets

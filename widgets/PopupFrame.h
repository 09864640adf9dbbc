#pragma once

#include "engine/ui/CanvasGroup.h"
#include "widgets/Controls.h"

namespace Widgets {

struct PopupOptions {
  float width = 940;                         // The body is 120 narrower.
  std::string closeButton = "Close";         // The button's name; empty for none.
  float bottomInset = Theme::BANNER_HEIGHT;  // Kept free at the bottom of the screen.
};

// A dimmed screen with a panel that is as high as its body and footer need, and shrinks to stay whole in any window.
struct PopupParts {
  Ref<SceneObject> root;  // Inactive, and stretched over whatever canvas it is put on.
  Ref<CanvasGroup> group;
  Ref<Image> blocker;
  Ref<SceneObject> content;  // The panel with all that is on it; its scale is free for animation.
  Ref<Label> title;
  Ref<SceneObject> body;    // A column.
  Ref<SceneObject> footer;  // A row, for buttons.
  ButtonParts close;
};

PopupParts PopupFrame(std::string name, std::string title, const PopupOptions& options = {});

// A column for a tall popup's picture. It is the top of the body, but in a landscape window it moves to the left of
// body and footer, so that the popup need not shrink much.
Ref<SceneObject> AddAside(const PopupParts& frame, float landscapeWidth);

// The frame without a panel, for a screen with a shape of its own: only `root`, `group`, `blocker` and an empty
// `content` of the given size, whose lengths may be `FIT` if it gets a layout.
PopupParts BarePopupFrame(std::string name, Vec2 size, float bottomInset = Theme::BANNER_HEIGHT);

}  // namespace Widgets

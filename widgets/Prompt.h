#pragma once

#include "widgets/PopupFrame.h"

namespace Widgets {

struct PromptOptions {
  std::string title;
  std::string icon;
  std::string message;
  std::string closeButton;  // The button's name; empty for none.
};

// A popup in which the device or a service speaks: a large icon over a message. Its buttons go in the footer.
PopupParts AddPrompt(Element canvas, std::string name, const PromptOptions& options);

}  // namespace Widgets

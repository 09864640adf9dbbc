/*
 * Fills a standard popup's body with an icon above a message and puts it, still inactive, on the
 * given canvas.
 */
#include "widgets/Prompt.h"

namespace Widgets {

PopupParts AddPrompt(Element canvas, std::string name, const PromptOptions& options) {
  const PopupParts frame = PopupFrame(std::move(name), options.title, {.closeButton = options.closeButton});
  frame.root->SetParent(canvas, false);
  AddIcon(frame.body, options.icon, 240);
  AddLabel(frame.body, options.message, Theme::Body.Sized(44));
  return frame;
}

}  // namespace Widgets

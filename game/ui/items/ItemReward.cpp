/*
 * Guarded setters that the reward views share: each skips a part that is absent, so a view may
 * fill only some.
 */
#include "game/ui/items/ItemReward.h"

namespace Kettlemoor {

void ItemReward::SetIcon(const Sprite& sprite) {
  if (icon && sprite) icon->SetSprite(sprite);
}

void ItemReward::SetLabel(std::string text) {
  if (txtLabel) txtLabel->SetText(std::move(text));
}

void ItemReward::SetValueText(std::string text, std::optional<Color> color) {
  if (!txtValue) return;
  txtValue->SetText(std::move(text));
  if (color) txtValue->SetColor(*color);
}

}  // namespace Kettlemoor

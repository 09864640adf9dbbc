/*
 * Lays the labels beneath an object side by side, centred on it.
 */
#include "engine/render/WorldLabelRow.h"

#include "engine/render/WorldLabel.h"

namespace Engine {

void WorldLabelRow::Rebuild() {
  const auto labels = Self().GetAllInChildren<WorldLabel>(true);
  // Starts one spacing short, since the loop adds one for each label but gaps lie only between
  // them.
  float width = -spacing;
  for (const Ref<WorldLabel>& label : labels) width += label->PreferredSize().x + spacing;

  float left = -width / 2;
  for (const Ref<WorldLabel>& label : labels) {
    const float own = label->PreferredSize().x;
    label->GetObject()->SetLocalPosition({left + own / 2, 0});
    left += own + spacing;
  }
}

}  // namespace Engine

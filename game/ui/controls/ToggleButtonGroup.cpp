/*
 * Keeps the record of which of its buttons are on, and switches the others to suit its mode.
 * Enabling it makes it known to the buttons, whose clicks then arrive at `SetToggleState` after
 * the button has changed. The record holds positions in `toggleButtons`, so reordering that list
 * makes it stale.
 */
#include "game/ui/controls/ToggleButtonGroup.h"

#include <algorithm>

namespace Kettlemoor {

void ToggleButtonGroup::OnEnable() {
  for (const Ref<ToggleButton>& button : toggleButtons) button->SetToggleButtonGroup(this);
  if (toggleTypeGroup != ToggleTypeGroup::None) ActivateToggle(defaultToogleActive);
}

void ToggleButtonGroup::ActivateToggle(int index) {
  if (!HasIndex(index)) return;
  // Switched before it is recorded, because `Multiple` mode lists a button only if it is on.
  toggleButtons[index]->SetToggleState(true);
  SetToggleState(toggleButtons[index]);
}

void ToggleButtonGroup::SetAllTogglesOff() {
  // Goes to the buttons directly, past the rule that would switch the last one on again.
  for (const Ref<ToggleButton>& button : toggleButtons) button->SetToggleState(false);
  ActiveToggleId = -1;
  ActiveToggleIds.clear();
}

void ToggleButtonGroup::SetDefaultToggleActive(int index) {
  if (HasIndex(index)) defaultToogleActive = index;
}

void ToggleButtonGroup::SetToggleState(Ref<ToggleButton> button) {
  const auto found = std::ranges::find(toggleButtons, button);
  const int index = found == toggleButtons.end() ? -1 : static_cast<int>(found - toggleButtons.begin());
  switch (toggleTypeGroup) {
    case ToggleTypeGroup::None:
      ActiveToggleId = button->IsToggled() ? index : -1;
      break;
    case ToggleTypeGroup::Single:
      ActiveToggleId = index;
      for (const Ref<ToggleButton>& other : toggleButtons) {
        if (other != button) other->SetToggleState(false);
      }
      // Changes nothing after a click, but a direct call may bring a button that is still off.
      button->SetToggleState(true);
      break;
    case ToggleTypeGroup::Multiple:
      RecordAmongSeveral(*button, index);
      break;
  }
  UpdateToggleState();
}

void ToggleButtonGroup::RecordAmongSeveral(ToggleButton& button, int index) {
  const bool listed = std::ranges::count(ActiveToggleIds, index) > 0;
  if (button.IsToggled() && !listed) ActiveToggleIds.push_back(index);
  if (!button.IsToggled() && listed) {
    // With just 2 listed, switching button 2 off ends here: it goes back on, and the list and the
    // active id stay as they were. Clicks are stopped earlier, by `CanTurnOff`.
    if (ActiveToggleIds.size() < 2) return button.SetToggleState(true);
    std::erase(ActiveToggleIds, index);
  }
  ActiveToggleId = index;
}

bool ToggleButtonGroup::CanTurnOff(Ref<ToggleButton>) const {
  return toggleTypeGroup == ToggleTypeGroup::Multiple && ActiveToggleIds.size() > 1;
}

}  // namespace Kettlemoor

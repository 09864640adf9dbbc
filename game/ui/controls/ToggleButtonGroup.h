#pragma once

#include <vector>

#include "game/ui/controls/ToggleButton.h"

namespace Kettlemoor {

// Ties toggle buttons together: freely (`None`), with exactly one on (`Single`), or with at least one (`Multiple`).
class ToggleButtonGroup : public Component {
 public:
  enum class ToggleTypeGroup { None, Single, Multiple };

  ToggleTypeGroup GetToggleType() const { return toggleTypeGroup; }
  virtual void ActivateToggle(int index);
  void SetAllTogglesOff();
  void SetDefaultToggleActive(int index);

  // The buttons' side.
  virtual void SetToggleState(Ref<ToggleButton> button);
  virtual void UpdateToggleState() {}
  bool CanTurnOff(Ref<ToggleButton> button) const;

  ToggleTypeGroup toggleTypeGroup = ToggleTypeGroup::None;
  int defaultToogleActive = 0;  // Switched on each time the group is enabled, unless its mode is `None`.
  std::vector<Ref<ToggleButton>> toggleButtons;

  int ActiveToggleId = -1;
  std::vector<int> ActiveToggleIds;  // In `Multiple` mode.

 protected:
  void OnEnable() override;

 private:
  bool HasIndex(int index) const { return index >= 0 && index < std::ssize(toggleButtons); }
  void RecordAmongSeveral(ToggleButton& button, int index);
};

}  // namespace Kettlemoor

/*
 * Keeps a yes-or-no state and shows the matching look, which is switched before listeners hear of
 * the change.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnWithoutNotify(on);
  onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
  on_ = on;
  if (onLook) onLook->SetActive(on);
  if (offLook) offLook->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (AcceptsInput()) SetOn(!on_);
}

}  // namespace Engine

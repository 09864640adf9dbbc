/*
 * Keeps the pressed and interactable flags and works out from them whether input counts and which
 * tint applies. Both setters call `OnStateChanged` only on a real change, so a subclass need not
 * compare old and new itself.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Control::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) OnStateChanged();
}

bool Control::AcceptsInput() const {
  // The walk starts at this object, so a group beside the control counts too.
  for (Ref<SceneObject> object = GetObject(); object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable_ && IsActiveAndEnabled();
}

Color Control::StateTint() const {
  // Disabled wins over pressed, since `SetInteractable` leaves `pressed_` as it was.
  if (!interactable_) return disabledTint;
  return pressed_ ? pressedTint : Colors::White;
}

void Control::OnAttach() {
  Self().GetOrAdd<RectTransform>();
  if (const Ref<Graphic> graphic = Get<Graphic>()) graphic->takesPointer = true;
}

void Control::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) OnStateChanged();
}

}  // namespace Engine

/*
 * Turns clicks into an on or off state, shows it on the image, and raises the matching event a
 * frame later. A click goes through `Toggle`, which asks the group, if there is one, how to
 * change; the button changes itself first and then reports to the group. `SetToggleState` is the
 * direct way in: it tells the group nothing, so the group can call it on its buttons without
 * starting a loop.
 */
#include "game/ui/controls/ToggleButton.h"

#include "game/ui/controls/ToggleButtonGroup.h"

namespace Kettlemoor {

void ToggleButton::OnCreate() {
  // Must come first, because the listener is added to the button that this finds.
  CacheComponents();
  SetupListeners();
}

void ToggleButton::OnDestroy() {
  RemoveListeners();
  // Drops an event that still waits for its frame.
  _delayedEventHandle.Stop();
}

void ToggleButton::CacheComponents() {
  button = Get<Button>();
  if (!buttonImage) buttonImage = Get<Image>();
}

void ToggleButton::SetupListeners() {
  if (button) button->onClick.Add(this, &ToggleButton::OnButtonClick);
}

void ToggleButton::RemoveListeners() {
  if (button) button->onClick.Remove(this, &ToggleButton::OnButtonClick);
}

void ToggleButton::ValidateComponents() {
  if (!buttonImage) buttonImage = Get<Image>();
  if (buttonImage && !defaultSprite) defaultSprite = buttonImage->GetSprite();
}

void ToggleButton::SetToggleState(bool state) {
  // A locked button keeps its state here too, not just when it is clicked.
  if (state != isToggled && !isLocked) UpdateToggleState(state);
}

void ToggleButton::ChangeLockState(bool locked) {
  isLocked = locked;
  UpdateVisuals();
}

void ToggleButton::Toggle() {
  if (isLocked) return;
  if (control) {
    HandleGroupToggle();
  } else {
    UpdateToggleState(!isToggled);
  }
}

void ToggleButton::HandleGroupToggle() {
  using enum ToggleButtonGroup::ToggleTypeGroup;
  switch (control->GetToggleType()) {
    case None:
      HandleNoneToggle();
      break;
    case Single:
      HandleSingleToggle();
      break;
    case Multiple:
      HandleMultipleToggle();
      break;
  }
  control->UpdateToggleState();
}

void ToggleButton::HandleNoneToggle() {
  UpdateToggleState(!isToggled);
  // The group reads the new state through `IsToggled`, so it has to be set by now.
  control->SetToggleState(this);
}

void ToggleButton::HandleSingleToggle() {
  // A click on the button that is already on leaves it on, and raises no event.
  UpdateToggleState(true);
  control->SetToggleState(this);
}

void ToggleButton::HandleMultipleToggle() {
  // Refused before anything changes, so the last one on does not flicker.
  if (isToggled && !control->CanTurnOff(this)) return;
  UpdateToggleState(!isToggled);
  control->SetToggleState(this);
}

void ToggleButton::UpdateToggleState(bool state) {
  const bool previous = std::exchange(isToggled, state);
  UpdateVisuals();
  NotifyStateChange(previous);
}

void ToggleButton::UpdateVisuals() {
  if (!buttonImage) return;
  // A locked button keeps the sprite and tint that it had; only its response to clicks changes.
  if (!isLocked) {
    buttonImage->SetSprite(isToggled ? toggledSprite : defaultSprite);
    buttonImage->SetColor(isToggled ? toggledColor : defaultColor);
  }
  if (button) button->SetInteractable(!isLocked);
}

void ToggleButton::NotifyStateChange(bool previous) {
  if (previous == isToggled) return;
  // On and then off within one frame leaves just the off event, even though the state ends where
  // it began.
  _delayedEventHandle.Stop();
  _delayedEventHandle = RunRoutine(RaiseNextFrame(isToggled));
}

Routine ToggleButton::RaiseNextFrame(bool state) {
  co_await NextFrame{};
  (state ? onToggleOn : onToggleOff)();
}

}  // namespace Kettlemoor

#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Game.h"

namespace Kettlemoor {

class ToggleButtonGroup;

// Makes the `Button` on its object a switch with a sprite and a tint for each state. Author it in its off look. The
// events follow a change by a frame, and only the last change of a frame raises one.
class ToggleButton : public Component {
 public:
  bool IsOn() const { return isToggled; }
  virtual bool IsToggled() const { return isToggled; }
  virtual void SetToggleState(bool state);
  virtual void ChangeLockState(bool locked);
  virtual void OnButtonClick() { Toggle(); }
  virtual void Toggle();

  Ref<ToggleButtonGroup> Group() const { return control; }
  virtual void SetToggleButtonGroup(Ref<ToggleButtonGroup> group) { control = std::move(group); }

  virtual void ValidateComponents();  // For authoring: takes the image and the off sprite from the object.

  Ref<Image> buttonImage;  // The object's own, unless set.
  Sprite defaultSprite, toggledSprite;
  Color defaultColor = Colors::Gray;
  Color toggledColor = Colors::White;
  bool isLocked = false;

  Event<> onToggleOn;
  Event<> onToggleOff;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  virtual void CacheComponents();
  virtual void SetupListeners();
  virtual void RemoveListeners();

  virtual void HandleGroupToggle();
  virtual void HandleNoneToggle();
  virtual void HandleSingleToggle();
  virtual void HandleMultipleToggle();

  virtual void UpdateToggleState(bool state);
  virtual void UpdateVisuals();
  virtual void NotifyStateChange(bool previous);

 private:
  Routine RaiseNextFrame(bool state);

  bool isToggled = false;
  Ref<Button> button;
  Ref<ToggleButtonGroup> control;
  RoutineHandle _delayedEventHandle;
};

}  // namespace Kettlemoor

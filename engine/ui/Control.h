#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Pointers.h"

namespace Engine {

// The base of what the player operates. Adding one makes the graphic already on its object take the pointer.
class Control : public Component, public PointerHandler {
 public:
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool AcceptsInput() const;  // Interactable, enabled, and in no group that forbids it.
  bool IsPressed() const { return pressed_; }
  Color StateTint() const;  // For everything on and beneath this object.

  void OnPointerDown(const PointerEvent&) override { SetPressed(AcceptsInput()); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }

  Color disabledTint{0.76f, 0.74f, 0.8f};
  Color pressedTint;

 protected:
  virtual void OnStateChanged() {}  // Pressed or interactable.
  void OnAttach() override;
  void OnDisable() override { SetPressed(false); }

 private:
  void SetPressed(bool pressed);

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace Engine

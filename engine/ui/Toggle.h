#pragma once

#include "engine/ui/Control.h"

namespace Engine {

// A switch that a click turns over.
class Toggle : public Control {
 public:
  bool IsOn() const { return on_; }
  void SetOn(bool on);
  void SetOnWithoutNotify(bool on);
  void OnPointerClick(const PointerEvent&) override;

  Event<bool> onValueChanged;

  // Each is active in its state only; either may be missing.
  Ref<SceneObject> onLook;
  Ref<SceneObject> offLook;

 protected:
  void OnEnable() override { SetOnWithoutNotify(on_); }

 private:
  bool on_ = false;
};

}  // namespace Engine

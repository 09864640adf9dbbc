#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Control.h"

namespace Engine {

// Raises `onClick` when it is pressed and released.
class Button : public Control {
 public:
  void Click();  // As the player would: nothing happens unless it accepts input.
  void OnPointerClick(const PointerEvent&) override { Click(); }

  Event<> onClick;

  // All optional: what the object's image shows in those states, and what sinks while it is pressed.
  Sprite pressedSprite;
  Sprite disabledSprite;
  Ref<SceneObject> face;
  float faceTravel = 0;

 protected:
  void OnStateChanged() override;

 private:
  float sunk_ = 0;
};

}  // namespace Engine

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

  // While pressed, the object's image shows this sprite and the face sinks.
  Sprite pressedSprite;
  Ref<SceneObject> face;
  float faceTravel = 0;

 protected:
  void OnPressedChanged() override;
};

}  // namespace Engine

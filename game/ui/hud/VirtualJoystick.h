#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"
#include "game/Game.h"

namespace Kettlemoor {

// The on-screen stick. Its own rectangle is the area that takes the thumb.
class VirtualJoystick : public Component, public PointerHandler, public DragHandler {
 public:
  bool UseJoystick() const { return SqrLength(inputVector) >= 9.9999994e-11f; }
  Vec2 Direction() const { return inputVector; }
  float Horizontal() const { return inputVector.x; }
  float Vertical() const { return inputVector.y; }

  void OnPointerDown(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;

  Vec2 inputVector{0};  // No longer than 1.

  bool dynamicJoystick = false;  // The base jumps to where the thumb lands, and back when it leaves.
  bool enableAlphaChange = true;
  float idleAlpha = 0.6f;
  float activeAlpha = 1;
  Ref<RectTransform> background, handle;

 protected:
  void OnStart() override;

 private:
  void SetAlpha(float alpha);

  Vec2 _originalPosition{0};
};

}  // namespace Kettlemoor

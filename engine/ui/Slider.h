#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace Engine {

// A value along a horizontal track.
class Slider : public Control, public DragHandler {
 public:
  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void OnPointerDown(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;

  Event<float> onValueChanged;
  float minValue = 0;
  float maxValue = 1;

  // Both are optional. The handle travels the width of its parent.
  Ref<Image> fill;
  Ref<RectTransform> handle;

 protected:
  void OnEnable() override { SetValueWithoutNotify(value_); }

 private:
  float value_ = 0;
};

}  // namespace Engine

#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

// Cuts off, for the eye and for the pointer, whatever its children have outside its rectangle.
class Mask : public Component {
 public:
  Rect ScreenRect() const { return Get<RectTransform>()->ScreenRect(); }

 protected:
  void OnAttach() override { Self().GetOrAdd<RectTransform>(); }
};

}  // namespace Engine

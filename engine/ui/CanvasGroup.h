#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

// Fades or disables everything beneath it.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

  bool interactable = true;  // Off: controls ignore the pointer, but still cover what lies behind them.
  bool takesPointer = true;  // Off: the pointer passes through.

 private:
  float alpha_ = 1;
};

}  // namespace Engine

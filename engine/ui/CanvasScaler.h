#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

// Decides how many pixels a unit of the root canvas on its object takes.
class CanvasScaler : public Component {
 public:
  // `FitEitherWay` turns the reference resolution with the screen and keeps the whole of it in view.
  enum class Mode { ConstantPixelSize, ScaleWithScreenSize, FitEitherWay };

  float ScaleFor(Vec2 screenSize) const;

  Mode mode = Mode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080, 1920};
  float match = 0;  // From 0, by width, to 1, by height.
};

}  // namespace Engine

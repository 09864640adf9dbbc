#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

// Sets the centred `WorldLabel`s of its children side by side, around its own object.
class WorldLabelRow : public Component {
 public:
  explicit WorldLabelRow(float gap = 0) : spacing(gap) {}

  void Rebuild();  // After a text has changed.

  float spacing;
};

}  // namespace Engine

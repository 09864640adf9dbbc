#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor {

// Sizes the camera on its object so that enough of the map shows, whichever way the window is turned.
class CameraFraming : public Component {
 public:
  // The least that shows, in world units.
  float shortSide = 13;
  float longSide = 20;

 protected:
  void OnCreate() override { Fit(); }
  void OnUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace Kettlemoor

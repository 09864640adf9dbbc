#pragma once

#include "engine/render/Camera.h"
#include "sdk/uisystem/UISystem.h"

namespace Kivra::inline UI {

// Hands a scene's camera to the panel system.
class GameCamera : public Component {
 public:
  Ref<Camera> _sceneCamera;  // None for the one on this object.

 protected:
  void OnEnable() override {
    if (!_sceneCamera) _sceneCamera = Get<Camera>();
    UISystem::I()->SetGameCamera(_sceneCamera);
  }
};

}  // namespace Kivra::inline UI

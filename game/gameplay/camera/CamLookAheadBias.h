#pragma once

#include "engine/physics/Body.h"
#include "engine/render/CameraFollow.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor {

// Holds the settings of a camera look-ahead. It moves nothing: the player's controller writes the camera's offsets.
class CamLookAheadBias : public Component {
 public:
  Ref<SceneObject> player;
  float lookAhead = 2;
  float speedThreshold = 0.1f;
  float smooth = 8;
  Ref<CameraFollow> cam;
  Ref<Body> rb;
  float targetOffsetX = 0;

 protected:
  void OnCreate() override {
    cam = FindInScene<CameraFollow>();
    if (player) rb = player->Get<Body>();
  }
};

}  // namespace Kettlemoor

#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace Engine {

// Mutes the game's keys while its object is active.
class KeyMuter : public Component {
 protected:
  void OnEnable() override { Input::MuteKeys(); }
  void OnDisable() override { Input::UnmuteKeys(); }
};

}  // namespace Engine

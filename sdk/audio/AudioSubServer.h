#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "sdk/audio/AudioSO.h"

namespace Kivra {

// Hands the sound table to the server.
class AudioSubServer : public Component {
 public:
  std::shared_ptr<AudioSO> SO;

 protected:
  void OnCreate() override;
};

}  // namespace Kivra

#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor {

// Hands the immersive ad's controller its remote settings as they are on the first frame, fetched or not.
class NativeImmersiveLoader : public Component {
 public:
  void GetNativeImmersiveConfig() { GetNativeImmersiveConfig_Android(); }
  void GetNativeImmersiveConfig_Android();
  void GetNativeImmersiveConfig_IOS() {}

 protected:
  void OnStart() override { GetNativeImmersiveConfig_Android(); }
};

}  // namespace Kettlemoor

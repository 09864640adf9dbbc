#pragma once

#include "engine/scene/Component.h"
#include "sdk/nativeads/NativeAds.h"

namespace Kivra::Mediation::NativeAds::Components {

// Hides the immersive ad when its object comes up, and lets the views ask for it again when that goes.
class NativeImmersiveOverlayObject : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kivra::Mediation::NativeAds::Components

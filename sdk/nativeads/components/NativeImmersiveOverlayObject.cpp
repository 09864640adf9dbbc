/*
 * Raises the controller's hide event when enabled and its show event when disabled, which the
 * enabled views answer. Neither is raised during shutdown, as `Instance()` may then return an
 * empty reference.
 */
#include "sdk/nativeads/components/NativeImmersiveOverlayObject.h"

#include "engine/Runtime.h"
#include "sdk/nativeads/controllers/NativeImmersiveController.h"

namespace Kivra::Mediation::NativeAds::Components {

using Extensions::NativeAds::Controllers::NativeImmersiveController;

void NativeImmersiveOverlayObject::OnEnable() {
  if (!Runtime::IsShuttingDown()) NativeImmersiveController::Instance()->OnNeedHideAd();
}

void NativeImmersiveOverlayObject::OnDisable() {
  if (!Runtime::IsShuttingDown()) NativeImmersiveController::Instance()->OnNeedShowAd();
}

}  // namespace Kivra::Mediation::NativeAds::Components

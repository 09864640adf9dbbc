#pragma once

#include "sdk/nativeads/legacy/CompatAdsManager.h"

namespace Kivra {

// The package's sample: sets a `CompatAdsManager` up with the network's test unit, and has an operation for each
// button.
class CompatAdmobDemo : public Component {
 public:
  void ShowBanner() { _compatAdsManager->ShowNativeBanner(false); }
  void ShowCollapsedBanner() { _compatAdsManager->ShowNativeBanner(false); }
  void ShowExpandedBanner() { _compatAdsManager->ShowNativeBanner(true); }
  void HideBanner() { _compatAdsManager->HideNativeBanner(); }
  void ExpandBanner() { _compatAdsManager->ExpandNativeBanner(); }
  void ShowFullscreen() { _compatAdsManager->ShowNativeFullScreen(); }

  // The manager has neither format.
  void ShowRewarded() {}
  void ShowNative() {}

  Ref<Extensions::NativeAds::CompatAdsManager> _compatAdsManager;

 protected:
  void OnCreate() override;
};

}  // namespace Kivra

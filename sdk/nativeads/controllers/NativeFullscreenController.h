#pragma once

#include "sdk/nativeads/api/NativeFull.h"
#include "sdk/nativeads/controllers/AdUnitRotation.h"
#include "sdk/nativeads/controllers/HeldAd.h"
#include "sdk/nativeads/controllers/NativeAdController.h"

namespace Kivra::Extensions::NativeAds::Controllers {

// One native fullscreen ad over a rotation of ad units.
class NativeFullscreenController : public NativeAdController {
 public:
  NativeFullscreenController() : NativeAdController({true, "AdUnitIds is not set", "Fullscreen is null"}) {}

  void Init(std::vector<std::string> ids) { _adUnitIds.ids = std::move(ids); }

  // `onClosed` is answered once: true at the next close, or false at the next failure to show. Without an available
  // ad this only starts a load, and the caller must ask again.
  void Show(Action<bool> onClosed = nullptr);
  void Hide();
  void Destroy();
  void StartCountdown();

  Event<const std::shared_ptr<NativeFull>&> OnAdLoaded;
  Event<const std::string&> OnNativeAdLoadFailed;
  Event<> OnAdShow;
  Event<> OnAdHide;
  Event<> OnAdClicked;
  Event<> OnAdShowFailed;
  Event<const AdValue&> OnAdPaid;

 private:
  bool HasAdUnitIds() const override { return !_adUnitIds.ids.empty(); }
  bool StartLoad(int retryCount) override;
  void ReportFailure(const std::string& message) override { OnNativeAdLoadFailed(message); }
  void HandleLoaded(const std::shared_ptr<NativeFull>& ad);
  void HandleClosed();
  void HandleShowFailed(const AdError& error);

  AdUnitRotation _adUnitIds;
  HeldAd<NativeFull> _nativeFull;
  Event<bool> onceClosed_;
};

}  // namespace Kivra::Extensions::NativeAds::Controllers

#pragma once

#include "sdk/nativeads/api/NativeMultiIdBanner.h"
#include "sdk/nativeads/controllers/NativeAdController.h"

namespace Kivra::Extensions::NativeAds::Controllers {

using NativeMultiIdBannerConfig = NativeMultiIdBanner::Options;

// One banner over a fixed pair of ad units.
class NativeMultiIdBannerController : public NativeAdController {
 public:
  NativeMultiIdBannerController() : NativeAdController({true, "AdUnitId1 or AdUnitId2 is not set", "Banner is null"}) {}

  void Init(NativeMultiIdBannerConfig config, std::string adUnitId1, std::string adUnitId2);
  void UseMultipleExpanded(bool isUse) { _useMultipleExpanded = isUse; }  // For the banners that load from now on.

  void Show();  // Loads first when there is no banner.
  void Hide();
  void Destroy();

  Event<const std::shared_ptr<NativeMultiIdBanner>&> OnAdLoaded;
  Event<const std::string&> OnNativeAdLoadFailed;

 private:
  bool HasAdUnitIds() const override { return !_adUnitId1.empty() && !_adUnitId2.empty(); }
  bool StartLoad(int retryCount) override;
  void ReportFailure(const std::string& message) override { OnNativeAdLoadFailed(message); }
  void HandleLoaded(const std::shared_ptr<NativeMultiIdBanner>& banner);

  std::string _adUnitId1;
  std::string _adUnitId2;
  NativeMultiIdBannerConfig _config;
  std::shared_ptr<NativeMultiIdBanner> _nativeMultiIdBanner;
  bool _useMultipleExpanded = false;
};

}  // namespace Kivra::Extensions::NativeAds::Controllers

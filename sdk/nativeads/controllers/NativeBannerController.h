#pragma once

#include "sdk/nativeads/api/NativeBanner.h"
#include "sdk/nativeads/controllers/AdUnitRotation.h"
#include "sdk/nativeads/controllers/HeldAd.h"
#include "sdk/nativeads/controllers/NativeAdController.h"

namespace Kivra::Mediation::NativeAds::Controllers {

using NativeBannerOption = NativeBanner::Options;

// One native banner over a rotation of ad units, with a periodic refresh.
class NativeBannerController : public NativeAdController {
 public:
  NativeBannerController() : NativeAdController({false, "AdUnitIds is not set", "Banner is null"}) {}

  void Init(NativeBannerOption options, std::vector<std::string> ids);
  void SetAdUnitIds(std::vector<std::string> ids) { _adUnitIds.ids = std::move(ids); }

  // Both load first when there is no banner. Only the first starts the refresh cycle.
  void Show(bool isExpanded);
  void Show();
  void Hide();
  void SetExpanded(bool expanded);

  void StartRefresh();
  void StopRefresh();

  float RefreshRate = 20;  // Real seconds.

  Event<const std::shared_ptr<NativeBanner>&> OnNativeBannerLoaded;
  Event<const std::string&> OnNativeBannerLoadFailed;

 private:
  bool HasAdUnitIds() const override { return !_adUnitIds.ids.empty(); }
  bool StartLoad(int retryCount) override;
  void ReportFailure(const std::string& message) override { OnNativeBannerLoadFailed(message); }
  void HandleLoaded(const std::shared_ptr<NativeBanner>& banner);
  Routine RefreshRoutine();

  AdUnitRotation _adUnitIds;
  NativeBannerOption _options;
  HeldAd<NativeBanner> _nativeBanner;
  bool _isRefreshing = false;
  RoutineHandle _refreshRoutine;
};

}  // namespace Kivra::Mediation::NativeAds::Controllers

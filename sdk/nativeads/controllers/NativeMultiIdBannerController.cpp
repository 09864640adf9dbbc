/*
 * Loads and shows a banner that takes both of its ad unit ids in every load, without a rotation. A
 * show without a banner is queued, and runs once a load has succeeded. New settings from `Init`
 * count from the next load and leave a held banner as it is.
 */
#include "sdk/nativeads/controllers/NativeMultiIdBannerController.h"

namespace Kivra::Extensions::NativeAds::Controllers {

void NativeMultiIdBannerController::Init(NativeMultiIdBannerConfig config, std::string adUnitId1,
                                         std::string adUnitId2) {
  _config = std::move(config);
  _adUnitId1 = std::move(adUnitId1);
  _adUnitId2 = std::move(adUnitId2);
}

bool NativeMultiIdBannerController::StartLoad(int retryCount) {
  // The result is passed on because false makes `MarkAndStart` clear `_isLoading`. Otherwise the
  // mark would stay and block later loads.
  return NativeMultiIdBanner::Load(_adUnitId1, _adUnitId2, AdRequest{}, _config,
                                   OnResult(retryCount, &NativeMultiIdBannerController::HandleLoaded));
}

void NativeMultiIdBannerController::HandleLoaded(const std::shared_ptr<NativeMultiIdBanner>& banner) {
  _isLoading = false;
  // Set before the banner is stored and announced, so it is in force before a listener or a queued
  // `Show` can display it.
  if (_useMultipleExpanded) banner->UseMultipleExpanded(true);
  _nativeMultiIdBanner = banner;
  OnAdLoaded(banner);
  RaiseOnce(onceLoaded_);
}

void NativeMultiIdBannerController::Show() {
  if (!_nativeMultiIdBanner) return LoadThen([this] { Show(); });
  _nativeMultiIdBanner->Show();
}

void NativeMultiIdBannerController::Hide() {
  if (_nativeMultiIdBanner) _nativeMultiIdBanner->Hide();
}

void NativeMultiIdBannerController::Destroy() {
  // The member is emptied first, so a later `Show` loads a new banner and doesn't use the
  // destroyed one.
  if (const auto banner = std::exchange(_nativeMultiIdBanner, nullptr)) banner->Destroy();
}

}  // namespace Kivra::Extensions::NativeAds::Controllers

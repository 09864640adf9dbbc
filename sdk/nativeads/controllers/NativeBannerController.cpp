/*
 * Loads a banner, shows it and keeps its content changing. A show without a banner is queued and
 * repeated after the load. The refresh cycle is a chain: a wait ends in a platform refresh, and
 * the banner's refreshed event starts the next wait. Loads and refreshes draw from the same
 * rotation, so with two ids a load may use the first and the next refresh the second.
 */
#include "sdk/nativeads/controllers/NativeBannerController.h"

#include "engine/platform/Log.h"

namespace Kivra::Mediation::NativeAds::Controllers {

void NativeBannerController::Init(NativeBannerOption options, std::vector<std::string> ids) {
  _options = std::move(options);
  SetAdUnitIds(std::move(ids));
}

bool NativeBannerController::StartLoad(int retryCount) {
  NativeBanner::Load(_adUnitIds.Next(), AdRequest{}, _options,
                     OnResult(retryCount, &NativeBannerController::HandleLoaded));
  return true;
}

void NativeBannerController::HandleLoaded(const std::shared_ptr<NativeBanner>& banner) {
  _isLoading = false;
  const auto onRefreshed = [this](const std::string& adUnitId) {
    Log::Info("Ad Refreshed {}", adUnitId);
    StartRefresh();
  };
  // Detaches the listeners from the earlier banner, so its refreshes no longer start a wait here.
  _nativeBanner.Replace(banner);
  _nativeBanner.Listen(&NativeBanner::OnAdRefreshed, {this, onRefreshed});
  _nativeBanner.Listen(&NativeBanner::OnAdRefreshFailed, [](const LoadAdErrorClientEventArgs& args) {
    Log::Info("Ad RefreshFailed {}", LoadAdError(args.LoadAdErrorClient).ToString());
  });
  OnNativeBannerLoaded(banner);
  // Must follow `Replace`: a queued `Show` that found no banner would queue itself again and start
  // another load.
  RaiseOnce(onceLoaded_);
}

void NativeBannerController::Show(bool isExpanded) {
  if (!_nativeBanner) return LoadThen([this, isExpanded] { Show(isExpanded); });
  _nativeBanner->Show(isExpanded);
  StartRefresh();
}

void NativeBannerController::Show() {
  if (!_nativeBanner) return LoadThen([this] { Show(); });
  _nativeBanner->Show();
}

void NativeBannerController::Hide() {
  if (_nativeBanner) _nativeBanner->Hide();
}

void NativeBannerController::SetExpanded(bool expanded) {
  if (_nativeBanner) _nativeBanner->SetExpanded(expanded);
}

void NativeBannerController::StartRefresh() {
  // A wait that is already running is kept, so repeated shows don't push the next refresh back.
  if (_isRefreshing) return;
  StopRefresh();
  _isRefreshing = true;
  _refreshRoutine = StartRoutine(RefreshRoutine());
}

void NativeBannerController::StopRefresh() {
  _isRefreshing = false;
  _refreshRoutine.Stop();
}

Routine NativeBannerController::RefreshRoutine() {
  co_await RealSeconds{RefreshRate};
  // Cleared before the refresh, or the `StartRefresh` that answers it would be turned away and the
  // cycle would end.
  _isRefreshing = false;
  // The ids may have been replaced by an empty list during the wait, and `Next` needs at least
  // one.
  if (_nativeBanner && HasAdUnitIds()) _nativeBanner->Refresh(_adUnitIds.Next(), AdRequest{});
}

}  // namespace Kivra::Mediation::NativeAds::Controllers

/*
 * Loads banners for the manager in one of two modes, a single unit or two units in one banner, and
 * retries failures with growing waits. In both modes the result goes to a loaded or a failed
 * handler; the loaded handlers pass through AdoptBanner, which wires the events, and end in
 * AnnounceBanner. _isNativeBannerAdLoading is shared by both modes and turns away a load while
 * another runs, so every ending must clear it.
 */
#include "sdk/nativeads/legacy/CompatAdsManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "sdk/nativeads/controllers/HeldAd.h"

namespace Kivra::Extensions::NativeAds {
namespace {

std::string FailureMessage(const std::optional<LoadAdError>& error) {
  // A load can end with neither a banner nor an error, and then the fixed text stands in.
  return error ? error->GetMessage() : "Unexpected error: NativeBanner is null.";
}

}  // namespace

void CompatAdsManager::LoadNativeBanner(bool isCollapsible) {
  if (IsUseDoubleAds()) return LoadNativeBannerDouble(isCollapsible, 0);
  if (_nativeBannerAdIds.ids.empty()) return;
  // Count 0 gives a fresh request the shortest wait and the full run of retries.
  LoadSingleBanner(CanUseHighFloorBanner() ? HighFloorBannerAdUnitId() : _nativeBannerAdIds.Next(), isCollapsible, 0);
}

void CompatAdsManager::LoadSingleBanner(const std::string& adUnitId, bool isCollapsible, int count) {
  if (_isNativeBannerAdLoading) return;
  Log::Info("NativeBanner loading : {}", adUnitId);
  NativeBannerOptions.IsCollapsible = isCollapsible;
  const auto onResult = [this, adUnitId, count](const auto& banner, const auto& error) {
    banner ? HandleBannerLoaded(banner) : HandleBannerFailed(adUnitId, count, FailureMessage(error));
  };
  MarkAndStart(_isNativeBannerAdLoading, [&] {
    NativeBanner::Load(adUnitId, AdRequest{}, NativeBannerOptions, {this, onResult});
    return true;
  });
}

// Puts the new banner into held, passes its events on to the manager's own, and returns the one it
// replaced, for the caller to hide. A failed refresh ends the refresh just as a successful one
// does, or _isNativeBannerRefreshing would stay set.
template <class Ad>
std::shared_ptr<Ad> CompatAdsManager::AdoptBanner(HeldAd<Ad>& held, const std::shared_ptr<Ad>& banner) {
  std::shared_ptr<Ad> earlier = held.Replace(banner);
  held.Forward(&Ad::OnAdPaid, this, OnNativeBannerPaid);
  held.Forward(&Ad::OnAdOpened, this, OnNativeBannerShow);
  held.Forward(&Ad::OnAdClosed, this, OnNativeBannerHide);
  held.Forward(&Ad::OnAdClicked, this, OnNativeBannerClicked);
  held.Forward(&Ad::OnAdRefreshed, this, OnNativeBannerRefreshed);
  held.Listen(&Ad::OnAdRefreshed, {this, [this](const auto&) { EndBannerRefresh(); }});
  held.Listen(&Ad::OnAdRefreshFailed, {this, [this](const auto&) { EndBannerRefresh(); }});
  return earlier;
}

// After a refresh the earlier object drives the very view that is up, so hiding it would hide the new ad.
void CompatAdsManager::HandleBannerLoaded(const std::shared_ptr<NativeBanner>& banner) {
  const auto earlier = AdoptBanner(_nativeBanner, banner);
  if (earlier && !earlier->SharesClientWith(*banner)) earlier->Hide();
  AnnounceBanner(_onNativeBannerLoadedOnceEvent, *banner);
}

void CompatAdsManager::HandleBannerFailed(std::string adUnitId, int count, const std::string& message) {
  Log::Error(message);
  OnNativeBannerLoadedFailed(count, false, message);
  if (count <= BannerSettings.MaxRetries) {
    // While the high floor is in use, retries move to the all-prices unit. This has to come before
    // the lambda, which copies the id.
    if (CanUseHighFloorBanner()) adUnitId = AllPricesBannerAdUnitId();
    // The wait grows by two with each try: 2 at count 0, 4 at count 1.
    _currentRetryRoutine.Stop();
    _currentRetryRoutine =
        StartRoutine(RetryAfter(count * 2 + 2, [=, this] { LoadSingleBanner(adUnitId, false, count + 1); }));
  }
  // Cleared before the wait runs out, as LoadSingleBanner would otherwise turn the retry away.
  _isNativeBannerAdLoading = false;
  _isNativeBannerRefreshing = false;
}

void CompatAdsManager::LoadNativeBannerDouble(bool isCollapsible, int retries) {
  const std::vector<std::string> ids = _nativeBannerAdIds.ids;
  // This mode needs two ids and ignores further ones. Returning here raises no event and schedules
  // no retry.
  if (IsEditor() || ids.size() < 2 || _isNativeBannerAdLoading) return;

  // isCollapsible does not enter these options; it is only carried on to the retries.
  const NativeMultiIdBanner::Options options{
      .Position = NativeBannerOptions.Position,
      .Height = NativeBannerOptions.Height,
      .Template = NativeBannerOptions.Template,
      .AdChoicePosition = NativeBannerOptions.AdChoicePosition,
      .UseFakeCollapseButton = _useFakeCollapseButton,
      .UseMultipleExpanded = _useMultiExpandedBanner,
      .DelayCollapseButton = NativeBannerOptions.DelayCollapseButton,
  };
  Log::Info("NativeBannerDouble loading : {} {} {}", ids[0], ids[1], options.Position);
  const auto onResult = [=, this](const auto& banner, const auto& error) {
    banner ? HandleDoubleLoaded(banner) : HandleDoubleFailed(isCollapsible, retries, FailureMessage(error));
  };
  MarkAndStart(_isNativeBannerAdLoading, [&] {
    return NativeMultiIdBanner::Load(ids[0], ids[1], AdRequest{}, options, {this, onResult});
  });
}

void CompatAdsManager::HandleDoubleLoaded(const std::shared_ptr<NativeMultiIdBanner>& banner) {
  if (const auto earlier = AdoptBanner(_nativeBannerDouble, banner)) {
    // A banner that was up is carried over: the new one is shown before the earlier one is hidden,
    // so there is no gap between them.
    if (earlier->IsShow()) banner->Show();
    if (!earlier->SharesClientWith(*banner)) earlier->Hide();
  }
  if (_useFakeCollapseButton) banner->UseFakeCollapseButton(true);
  if (_useMultiExpandedBanner) banner->UseMultipleExpanded(true);
  AnnounceBanner(_onNativeBannerDoubleLoadedOnceEvent, *banner);
}

void CompatAdsManager::HandleDoubleFailed(bool isCollapsible, int retries, const std::string& message) {
  // Both flags are cleared before the listeners hear of the failure, so one of them may start a
  // load of its own.
  _isNativeBannerAdLoading = false;
  _isNativeBannerRefreshing = false;
  OnNativeBannerLoadedFailed(retries + 1, false, message);
  // With MaxRetries at 2, retries 0 and 1 schedule another load after waits of 2 and 4, and
  // retries 2 gives up: three loads in all.
  if (retries >= BannerSettings.MaxRetries) return;
  _currentRetryRoutine.Stop();
  _currentRetryRoutine =
      StartRoutine(RetryAfter(retries * 2 + 2, [=, this] { LoadNativeBannerDouble(isCollapsible, retries + 1); }));
}

void CompatAdsManager::AnnounceBanner(Event<NativeBannerBase&>& onceLoaded, NativeBannerBase& banner) {
  // The flags are set before any callback runs, so a listener sees the load as finished and may
  // start another. Those waiting for one load are told before the lasting listeners of
  // OnNativeBannerLoaded.
  _isNativeBannerAdLoading = false;
  _isNativeBannerAdLoaded = true;
  RaiseOnce(onceLoaded, banner);
  EndBannerRefresh();
  OnNativeBannerLoaded();
}

void CompatAdsManager::EndBannerRefresh() {
  _isNativeBannerRefreshing = false;
  // Stamped after a load and after a refresh, even a failed one, so despite its name it does not
  // mark showings alone. A failed load leaves it as it was.
  _lastTimmeShowNativeBanner = Time::RealNow();
}

}  // namespace Kivra::Extensions::NativeAds

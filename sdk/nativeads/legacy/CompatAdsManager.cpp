/*
 * Shows, hides, expands and refreshes a native banner that exists in one of two forms, a single-id
 * banner or a two-id one. Callers go through Banner(), which picks the form in use, so most
 * operations share one path and branch just where the two classes differ. Showing before a load
 * queues the show on a once-event and starts the load; hiding drops that queue. Each frame then
 * checks whether a refresh is due and counts an expanded single banner down to its collapse.
 */
#include "sdk/nativeads/legacy/CompatAdsManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

namespace Kivra::Extensions::NativeAds {

bool CompatAdsManager::IsEditor() { return Device::Current().isEditor; }

void CompatAdsManager::OnUpdate() {
  CheckRefresh();
  CheckAutoCollapse();
}

// On return to the app the countdown starts over, so an expanded banner gets its full time in
// view.
void CompatAdsManager::OnApplicationPause(bool paused) {
  if (!paused) ResetAutoCollapseTimer();
}

void CompatAdsManager::UseNativeBannerMultiIds(bool useFakeCollapseButton, bool useMultiExpandedBanner) {
  if (_nativeBanner) {
    return Log::Error("NativeBannerDoubleAds cannot be used because normal banner has already been loaded.");
  }
  const size_t count = _nativeBannerAdIds.ids.size();
  if (count < 2) return Log::Error("NativeBannerDoubleAds needs at least 2 ad ids. {}", count);

  Log::Info("Set use double ads success");
  _useFakeCollapseButton = useFakeCollapseButton;
  useDoubleAds = true;
  _useMultiExpandedBanner = useMultiExpandedBanner;
}

void CompatAdsManager::UseHighFloorBanner() {
  if (AllowsHighFloor(_nativeBanner ? "normal banner" : nullptr, _nativeBannerAdIds)) _useHighFloorBanner = true;
}

// A null loadedFormat means that nothing has loaded yet, so the mode may still change. With one id
// this logs and returns false; with two or more it returns true.
bool CompatAdsManager::AllowsHighFloor(const char* loadedFormat, const AdUnitRotation& units) {
  if (loadedFormat) {
    Log::Error("Hight floor adUnitId cannot be used because {} has already been loaded.", loadedFormat);
    return false;
  }
  if (units.ids.size() < 2) Log::Error("Hight floor adUnitId needs at least 2 ad ids.");
  return units.ids.size() >= 2;
}

// Null until the current form has loaded; the pointer does not own the banner. IsUseDoubleAds
// needs the flag and two ids, so if the ids are later cut to one, this looks at the single banner
// again.
NativeBannerBase* CompatAdsManager::Banner() const {
  if (IsUseDoubleAds()) return _nativeBannerDouble.Get().get();
  return _nativeBanner.Get().get();
}

void CompatAdsManager::ShowNativeBanner(bool isExpanded, Action<> onShowed) {
  if (BannerSettings.ForceDisableCollapsible) isExpanded = false;
  if (IsUseDoubleAds()) {
    Log::Info("ShowNativeBannerDouble");
    _lastTimmeShowNativeBanner = Time::RealNow();
  }

  if (!Banner()) {
    auto& onceLoaded = IsUseDoubleAds() ? _onNativeBannerDoubleLoadedOnceEvent : _onNativeBannerLoadedOnceEvent;
    // Queued before the load begins, so that a load which ends at once still finds it. The
    // requested expansion is captured here, after ForceDisableCollapsible has been applied.
    onceLoaded.Add([this, isExpanded, onShowed](NativeBannerBase& banner) {
      banner.Show(isExpanded);
      ResetAutoCollapseTimer();
      onShowed();
    });
    return LoadNativeBanner(isExpanded);
  }

  if (isExpanded && Banner()->IsShow()) {
    ExpandNativeBanner();
  } else {
    Banner()->Show(isExpanded);
  }
  onShowed();
}

void CompatAdsManager::HideNativeBanner() {
  if (IsEditor()) return;
  // A show still waiting for its load is cancelled too; otherwise the banner would pop up after it
  // was hidden.
  _onNativeBannerLoadedOnceEvent.Clear();
  _onNativeBannerDoubleLoadedOnceEvent.Clear();
  if (Banner()) Banner()->Hide();
}

void CompatAdsManager::ExpandNativeBanner() {
  if (!BannerSettings.ForceDisableCollapsible) SetBannerExpanded(true);
}

void CompatAdsManager::SetBannerExpanded(bool expanded) {
  // Restarted even when there is no banner yet. On an expansion this gives CheckAutoCollapse a
  // full duration to count.
  ResetAutoCollapseTimer();
  if (!Banner()) return;
  // The two classes name this setter differently, so it can't go through the shared base. Banner()
  // has just shown that the chosen one is set.
  IsUseDoubleAds() ? _nativeBannerDouble->SetExpand(expanded) : _nativeBanner->SetExpanded(expanded);
}

void CompatAdsManager::SetCollapseButtonState(bool isShow) {
  if (!Banner()) return;
  IsUseDoubleAds() ? _nativeBannerDouble->SetCloseButtonVisible(isShow) : _nativeBanner->SetCloseButtonEnabled(isShow);
}

bool CompatAdsManager::GetCollapseButtonState() const {
  if (!Banner()) return false;
  return IsUseDoubleAds() ? _nativeBannerDouble->IsCloseButtonVisible() : _nativeBanner->GetCloseButtonState();
}

void CompatAdsManager::UpdateNativeBannerPosition(const std::string& position) {
  if (Banner()) Banner()->UpdatePosition(position);
}

bool CompatAdsManager::IsNativeBannerExpanded() const {
  // The two-id banner must also be on screen to count as expanded, while the single one reports
  // its own state even when hidden.
  return IsUseDoubleAds() ? IsShowExpanded() : _nativeBanner && _nativeBanner->IsExpanded();
}

bool CompatAdsManager::NeedRefreshNativeBannerAd() const {
  // With the defaults, a last show at -10 and an interval of 10, a refresh is already due at time
  // 0.
  return Time::RealNow() - _lastTimmeShowNativeBanner >= _nativeBannerRefreshTimeInterval;
}

void CompatAdsManager::CheckRefresh() {
  if (BannerSettings.TurnOffRefresh || !_isNativeBannerAdLoaded) return;
  if (_isNativeBannerAdLoading || _isNativeBannerRefreshing) return;
  if (!NeedRefreshNativeBannerAd() || !IsNativeBannerShowing()) return;
  if (useDoubleAds ? !_nativeBannerDouble : !_nativeBanner || _nativeBannerAdIds.ids.empty()) return;

  // Raised before the request, since this runs every frame and must not start another refresh
  // while one is under way.
  _isNativeBannerRefreshing = true;
  _lastTimmeShowNativeBanner = Time::RealNow();
  if (useDoubleAds) {
    _nativeBannerDouble->Refresh(AdRequest{});
  } else {
    _nativeBanner->Refresh(_nativeBannerAdIds.Next(), AdRequest{});
  }
}

void CompatAdsManager::CheckAutoCollapse() {
  if (useDoubleAds || !BannerSettings.AutoCollapse || BannerSettings.AutoCollapseDuration < 1) return;
  if (!IsShowExpanded()) return;
  _nativeBannerAutoCollapseTimer -= Time::Delta();
  // The timer has to drop below zero: from 5 with frames of 0.5 seconds it reaches 0 after ten
  // frames, and the eleventh collapses the banner.
  if (_nativeBannerAutoCollapseTimer < 0) _nativeBanner->SetExpanded(false);
}

}  // namespace Kivra::Extensions::NativeAds

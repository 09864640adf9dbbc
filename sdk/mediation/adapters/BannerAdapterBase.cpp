/*
 * Runs a banner unit from creation through load, show and refresh to its removal. The public
 * operations pass a `Skip` hook and then call the network's side, whose answers return through the
 * `OnCallback` methods. Those set the readiness flags that `SkipLoad` reads, inform the control
 * through `callbacks_` and report the state. A load result or a successful show also starts the
 * next refresh countdown, provided that the settings ask for manual refresh and a show has been
 * requested.
 */
#include "sdk/mediation/adapters/BannerAdapterBase.h"

#include <utility>

#include "engine/core/Scheduler.h"

namespace Kivra::Mediation {

// `settings` is copied, not moved, because the later initialisers still read it; `UnitId` needs
// the base to be built first.
BannerAdapterBase::BannerAdapterBase(AdapterKind kind, std::shared_ptr<BannerSettings> settings, bool isTesting,
                                     int priority)
    : AdTypeAdapterBase(std::move(kind), settings, isTesting, priority),
      bannerSettings_(settings),
      AdUnitId(UnitId(0)),
      RefreshInterval(settings->RefreshTime) {}

void BannerAdapterBase::SetCallback(BannerCallbacks callbacks) {
  MediationLog.Debug("[BannerAdapter] Set callback: {} {} {} {} {} {}", GetBannerID(), bool(callbacks.onLoad),
                     bool(callbacks.onExpand), bool(callbacks.onRefresh), bool(callbacks.onShowed),
                     bool(callbacks.onHide));
  callbacks_ = std::move(callbacks);
}

bool BannerAdapterBase::MoveTo(AdPositionSDK position) {
  // The check for `None` comes first, so the stored position survives it.
  return position != AdPositionSDK::None && std::exchange(CurrentPosition, position) != position;
}

void BannerAdapterBase::Create() {
  // The hook runs before the guard below, so a repeated call makes no second view but still takes
  // the refresh interval from the settings again.
  if (!IsNetworkUp("Create") || SkipCreateBannerView(IsAdaptive(), IsCollapsible())) return;
  if (std::exchange(IsCreated, true)) return;
  // A position stored before creation wins over the configured one.
  if (CurrentPosition == AdPositionSDK::None) CurrentPosition = bannerSettings_->Position;
  CreateBannerView({IsAdaptive(), IsCollapsible(), bannerSettings_->IsAdjustSizeForTablet,
                    bannerSettings_->IsBackgroundTransparent, CurrentPosition, CurrentOffsetX, CurrentOffsetY});
}

void BannerAdapterBase::Load() {
  if (IsNetworkUp("Load") && !SkipLoad()) LoadInternal();
}

void BannerAdapterBase::Refresh() {
  // `SkipLoad` has no say here, since it would refuse a new load while the current ad is still
  // there.
  if (!IsNetworkUp("Refresh") || SkipRefresh()) return;
  // Tells that a refresh has begun, not that it succeeded; the outcome comes through `onLoad`.
  callbacks_.onRefresh(true);
  LoadInternal();
}

void BannerAdapterBase::Destroy() {
  // The hook comes first, so the countdown stops even if no view was made.
  if (SkipDestroy() || !std::exchange(IsCreated, false)) return;
  // Events that the network raises while the view goes down must not reach this unit.
  StopListening();
  DestroyBannerView();
  OnCallbackDestroy();
}

bool BannerAdapterBase::SkipCreateBannerView(bool, bool) {
  IsRefreshing = false;
  RefreshInterval = bannerSettings_->RefreshTime;
  return false;
}

bool BannerAdapterBase::SkipHide() {
  StopRefresh();
  return false;
}

bool BannerAdapterBase::SkipDestroy() {
  StopRefresh();
  return false;
}

void BannerAdapterBase::StartRefresh() {
  // Keeps a single countdown running, since load results and show successes can each start one.
  RefreshCancellation.Stop();
  MediationLog.Debug(Line("Start auto refresh - {} - {}"), AdUnitId, RefreshInterval);
  IsRefreshing = true;
  RefreshCancellation = Scheduler::Run(AutoRefreshAsync(), this);
}

void BannerAdapterBase::StopRefresh() {
  IsRefreshing = false;
  RefreshCancellation.Stop();
}

void BannerAdapterBase::KeepRefreshing() {
  if (bannerSettings_->ManualRefresh && IsCallShowed) StartRefresh();
}

Routine BannerAdapterBase::AutoRefreshAsync() {
  MediationLog.Debug(Line("Count down auto refresh - {} - {}"), AdUnitId, RefreshInterval);
  // Does not loop: with an interval of 30 it waits 30 real seconds and refreshes once, and the
  // next countdown waits for the load result.
  co_await RealSeconds{RefreshInterval};
  MediationLog.Debug(Line("Time to refresh - {}"), AdUnitId);
  try {
    Refresh();
  } catch (const std::exception& error) {
    MediationLog.Error(Line("Error during auto refresh: {}"), error.what());
    callbacks_.onRefresh(false);
  }
}

void BannerAdapterBase::Announce(AdState state, const char* what) const {
  MediationLog.Debug(Line("Ad {} - {}"), what, AdUnitId);
  Report({state, AdNetwork});
}

void BannerAdapterBase::OnCallbackRequestSuccess(int, const std::string& demandSource) {
  // A won bid counts as an ad to show, so `SkipLoad` refuses further loads for now.
  HasAdsToShow = HasRequestSuccess = true;
  isRequestingLoad_ = false;
  SetWinnerIfBidder(AdDemand::s2s);
  MediationLog.Info(Line("Callback request success: {}, Winner: {}"), AdUnitId, demandSource);
}

void BannerAdapterBase::OnCallbackRequestFailed(const std::string& errorCode, int) {
  HasAdsToShow = HasRequestSuccess = isRequestingLoad_ = false;
  SetWinnerIfBidder(AdDemand::mediation);
  MediationLog.Info(Line("Callback request failed: {}, Error: {}"), AdUnitId, errorCode);
}

void BannerAdapterBase::OnCallbackLoadRequest() {
  isRequestingLoad_ = true;
  HasAdsToShow = false;
  // Otherwise the next reports could name the previous ad's network.
  AdNetwork.clear();
  MediationLog.Debug(Line("Ad load request"));
  Report({AdState::RequestLoad});
}

void BannerAdapterBase::OnCallbackLoadSuccess(int) {
  isRequestingLoad_ = false;
  HasAdsToShow = true;
  if (HasLoadCallback()) MediationLog.Debug(Line("Callback loaded successfully - {}"), AdUnitId);
  callbacks_.onLoad(true);
  Announce(AdState::Loaded, "loaded successfully");
  KeepRefreshing();
  InviteBids(true);
}

void BannerAdapterBase::OnCallbackLoadFailure(const std::string& errorCode, int) {
  // Cleared before the callback, so that a `Load` made from inside it is not skipped.
  isRequestingLoad_ = HasAdsToShow = HasRequestSuccess = false;
  if (HasLoadCallback()) MediationLog.Debug(Line("Callback loaded failed - {}"), AdUnitId);
  callbacks_.onLoad(false);
  MediationLog.Error(Line("Failed to load ad: {} - {}"), errorCode, AdUnitId);
  Report({.state = AdState::LoadFailed, .adNetwork = AdNetwork, .errorCode = errorCode});
  KeepRefreshing();
  InviteBids(false);
}

void BannerAdapterBase::OnCallbackShowRequest() {
  isRequestingShow_ = IsCallShowed = true;
  Announce(AdState::RequestShow, "show request");
}

void BannerAdapterBase::OnCallbackShowing() { MediationLog.Debug(Line("Ad showing - {}"), AdUnitId); }

void BannerAdapterBase::OnCallbackShowSuccess() {
  isRequestingShow_ = false;
  callbacks_.onShowed();
  Announce(AdState::ShowSuccess, "showed successfully");
  // Networks display a banner as soon as it has loaded, wanted or not.
  IsCallShowed ? KeepRefreshing() : Hide();
}

void BannerAdapterBase::OnCallbackShowFailure(const std::string& errorCode) {
  isRequestingShow_ = false;
  MediationLog.Error(Line("Failed to show ad: {} - {}"), errorCode, AdUnitId);
  Report({.state = AdState::ShowFailed, .adNetwork = AdNetwork, .errorCode = errorCode});
}

void BannerAdapterBase::OnCallbackClosed() {
  isRequestingShow_ = HasRequestSuccess = false;
  // An active bidder has to load again after a close, so its flags must let `Load` pass. A
  // mediated unit keeps its flags as they are.
  if (IsActiveBidder()) isRequestingLoad_ = HasAdsToShow = false;
  callbacks_.onHide(true);
  SetWinnerIfBidder(AdDemand::mediation);
  if (bannerSettings_->ManualRefresh) StopRefresh();
  Announce(AdState::Close, "closed");
}

void BannerAdapterBase::OnCallbackClicked() { Announce(AdState::Click, "clicked"); }

void BannerAdapterBase::OnCallbackCollapsed() {
  callbacks_.onExpand(false);
  Announce(AdState::Collapsed, "collapsed");
}

void BannerAdapterBase::OnCallbackExpanded() {
  callbacks_.onExpand(true);
  Announce(AdState::Expanded, "expanded");
}

void BannerAdapterBase::OnCallbackDestroy() {
  // The destroyed view will not answer a load that is under way.
  HasAdsToShow = HasRequestSuccess = isRequestingLoad_ = false;
  SetWinnerIfBidder(AdDemand::mediation);
}

void NativeBannerAdapterBase::SetExpandable(bool autoCollapse, float autoCollapseDuration, bool isCollapseButtonShow) {
  // Only stored here; a view that is already made is not touched.
  AutoCollapse = autoCollapse;
  AutoCollapseDuration = autoCollapseDuration;
  IsCollapseButtonShow = isCollapseButtonShow;
}

}  // namespace Kivra::Mediation

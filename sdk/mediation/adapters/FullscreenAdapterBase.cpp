/*
 * Runs a full-screen unit whose keys, up to `MaxLoad`, each have a slot in `UnitStatusList`.
 * `Load` asks the slots for ads and the network answers through the `OnCallback` methods, where a
 * failure leads to a delayed retry and, after the last one, to `ActionAfterMaxRetry`. `Show` picks
 * a loaded slot through `ShowIndex` and holds the caller's handler in `callbacks_.onClose`; the
 * game stands still while the ad is up. Failure, close and destruction end in `EndShow`, which
 * runs that handler. `isCallerWaiting_` marks the time in between and keeps a second show out.
 */
#include "sdk/mediation/adapters/FullscreenAdapterBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Scheduler.h"
#include "sdk/core/EngineUtils.h"

namespace Kivra::Mediation {
namespace {

constexpr char UNKNOWN_SOURCE[] = "admob";  // Reports name it for every network until a load says otherwise.

void ResumeGame() {
  // Only a full stop is lifted, so a slowed game, at 0.5 say, keeps its speed.
  if (EngineUtils::TimeScale() == 0) EngineUtils::SetTimeScale(EngineUtils::LastTimeScale());
}

}  // namespace

FullscreenAdapterBase::FullscreenAdapterBase(AdapterKind kind, std::shared_ptr<const FullScreenSettings> settings,
                                             bool isTesting, int priority)
    : AdTypeAdapterBase(std::move(kind), std::move(settings), isTesting, priority) {
  // Were `MaxLoad` 3, five keys would give three slots, and two keys two.
  for (size_t key = 0; key < std::min<size_t>(MaxLoad, Settings().Keys.size()); ++key) {
    UnitStatusList.push_back({UnitId(key)});
    DefaultLog.Debug("[Kivra] [{}] Constructor: {}", ClassName(), UnitId(key));
  }
}

bool FullscreenAdapterBase::IsLoaded() const { return std::ranges::any_of(UnitStatusList, &UnitStatus::IsLoaded); }
bool FullscreenAdapterBase::IsShowed() const { return std::ranges::any_of(UnitStatusList, &UnitStatus::IsShowed); }
bool FullscreenAdapterBase::IsRetrying() const { return std::ranges::any_of(UnitStatusList, &UnitStatus::IsRetrying); }

void FullscreenAdapterBase::SetCallback(FullscreenCallbacks callbacks) {
  // A load that is asked for while an ad is up must not cost that show its answer.
  if (isCallerWaiting_) callbacks.onClose = callbacks_.onClose;
  callbacks_ = std::move(callbacks);
}

void FullscreenAdapterBase::Create() {
  if (!IsNetworkUp("Create")) return;
  WayToLoadAds = ConfiguredWayToLoadAds();
  if (!SkipCreate()) CreateFullscreenView();
}

void FullscreenAdapterBase::Destroy() {
  if (SkipDestroy()) return;
  // Silenced before the view goes; `OnCallbackDestroy` then resets the state that later events
  // would have settled.
  StopListening();
  DestroyFullscreenView();
  OnCallbackDestroy();
}

void FullscreenAdapterBase::Load() {
  if (IsNetworkUp("Load")) LoadInternal();
}

void FullscreenAdapterBase::LoadInternal() {
  if (SkipLoad()) return;
  if (!HasFullscreenView()) Create();
  for (int index = 0; index < MaxLoadAdAtTheSameTime(); ++index) {
    if (!UnitStatusList[index].IsLoaded) LoadSlot(index);
  }
  // Clears `IsLoaded` on all slots, so `LoadSlot` must deliver its answer later, not before it
  // returns.
  OnCallbackLoadRequest();
}

bool FullscreenAdapterBase::SkipLoad() {
  if (isRequestingLoad_) {
    MediationLog.Debug(Line("Ad request load duplicate, check your logic"));
    return true;
  }
  if (IsRetrying() || IsLoaded()) return true;
  // In this mode a load starts with a new view. The checks above come first, so that no loaded ad
  // or pending retry is thrown away.
  if (WayToLoadAds == EWayToLoadAds::AllAndCompare) {
    Destroy();
    Create();
  }
  return false;
}

void FullscreenAdapterBase::Show(Action<bool> onComplete, const std::string& placement, Action<bool> onRequestShow,
                                 float delay) {
  if (SkipShow(onComplete, placement, onRequestShow, delay)) return;
  // From here on the caller is answered through `EndShow`; on a failed request `onComplete`
  // therefore runs before `onRequestShow`.
  OnCallbackShowRequest();
  bool isAsked = ChooseLoadedSlot();
  if (isAsked) {
    OnCallbackShowing();
    isAsked = ShowSlot(placement, delay);
  }
  if (!isAsked) OnCallbackShowFailure(NOT_READY);
  onRequestShow(isAsked);
}

bool FullscreenAdapterBase::SkipShow(const Action<bool>& onComplete, const std::string& placement,
                                     const Action<bool>& onRequestShow, float /*delay*/) {
  DefaultLog.Debug(Line("SkipShow: ShowIndex: {}  AdUnitId: {}  IsLoaded: {}  IsRequestingShow: {}  IsShowed: {}"),
                   ShowIndex, ShowSlotStatus().AdUnitId, ShowSlotStatus().IsLoaded, isRequestingShow_, IsShowed());
  // A refused caller is answered at once, and the handler of the show under way stays in place.
  if (isRequestingShow_ || IsShowed() || isRequestingLoad_ || isCallerWaiting_) {
    onComplete(false);
    onRequestShow(false);
    return true;
  }
  AdPlacement = placement;
  callbacks_.onClose = onComplete;
  isCallerWaiting_ = true;
  return false;
}

bool FullscreenAdapterBase::ChooseLoadedSlot() {
  if (ShowSlotStatus().IsLoaded) return true;
  // With slot 0 chosen but empty and slots 1 and 2 loaded, `ShowIndex` moves to 1.
  const auto loaded = std::ranges::find_if(UnitStatusList, &UnitStatus::IsLoaded);
  if (loaded == UnitStatusList.end()) return false;
  ShowIndex = static_cast<int>(loaded - UnitStatusList.begin());
  return true;
}

void FullscreenAdapterBase::StartCountdown() { MediationLog.Debug("[Kivra] [{}] StartCountdown", ClassName()); }

// Every way out of a show comes through here.
void FullscreenAdapterBase::EndShow(bool result) {
  if (std::exchange(hasPausedGame_, false)) ResumeGame();
  isCallerWaiting_ = false;
  // The handler is taken out before it runs, so it cannot run twice, and one set by a new show
  // from inside it is not lost.
  std::exchange(callbacks_.onClose, nullptr)(result);
}

void FullscreenAdapterBase::RetryLater(int index) { Scheduler::Run(RetryLoadWithBackoff(index), this); }

Routine FullscreenAdapterBase::RetryLoadWithBackoff(int index) {
  // This reference lives across the wait, so the list must not change size after construction.
  UnitStatus& slot = UnitStatusList[index];
  if (std::exchange(slot.IsRetrying, true)) co_return MediationLog.Debug(Line("is retrying, skip"));
  // Waits 2 to the power of the count: 2 seconds after the first failed load, 4 after the second,
  // and 1 for a preload after a close, when the count is 0.
  co_await Seconds{std::exp2(static_cast<float>(slot.RetryCount))};
  // `SkipLoad` refuses while any slot is marked, so if two slots wait, the load starts when the
  // later one wakes.
  slot.IsRetrying = false;
  Load();
}

void FullscreenAdapterBase::ActionAfterMaxRetry(int index) {
  if (WayToLoadAds == EWayToLoadAds::OnlyOne) ShowIndex = 0;
  if (WayToLoadAds != EWayToLoadAds::Waterfall) return;

  const int next = ShowIndex + 1;  // Read first, since destroying may reset it.
  Destroy();
  // Were the count 3, `ShowIndex` would go 0, 1, 2 and back to 0, where the walk stops without a
  // new view.
  ShowIndex = next % MaxLoadAdAtTheSameTime();
  if (ShowIndex == 0) return;
  Create();
  // Posing as a failure schedules a retry, which loads the new key.
  OnCallbackLoadFailure("Load next key", index);
}

void FullscreenAdapterBase::Report(const UnitStatus& slot, AdEvent event) const {
  event.adNetwork = slot.AdNetwork;
  event.placement = AdPlacement;
  AdTypeAdapterBase::Report(event);
}

void FullscreenAdapterBase::OnCallbackRequestSuccess(int index, const std::string& demandSource) {
  isRequestingLoad_ = false;
  SetWinnerIfBidder(AdDemand::s2s);
  MediationLog.Info(Line("Callback request success: {}, Winner: {}"), UnitStatusList.at(index).AdUnitId, demandSource);
}

void FullscreenAdapterBase::OnCallbackRequestFailed(const std::string& errorCode, int index) {
  isRequestingLoad_ = false;
  SetWinnerIfBidder(AdDemand::mediation);
  MediationLog.Info(Line("Callback request failed: {}, Error: {}"), UnitStatusList.at(index).AdUnitId, errorCode);
}

void FullscreenAdapterBase::OnCallbackLoadRequest() {
  for (UnitStatus& slot : UnitStatusList) {
    slot.AdNetwork = UNKNOWN_SOURCE;
    slot.IsLoaded = slot.IsShowed = false;
  }
  Metrics.StartLoad();
  // Keeps the placement of an earlier show out of the load reports.
  AdPlacement = NONE;
  isRequestingLoad_ = true;
  MediationLog.Debug(Line("Ad load request - {}"), ShowSlotStatus().AdUnitId);
  AdTypeAdapterBase::Report({AdState::RequestLoad});
}

void FullscreenAdapterBase::OnCallbackLoadSuccess(int index) {
  UnitStatus& slot = UnitStatusList.at(index);
  Metrics.EndLoad(true);
  isRequestingLoad_ = false;
  slot.IsLoaded = true;
  slot.IsRetrying = false;
  callbacks_.onLoad(true);
  MediationLog.Debug(Line("Ad loaded successfully - {}"), slot.AdUnitId);
  // Must precede the reset of the count, which tells how many failures came before this ad.
  Report(slot, {.state = AdState::Loaded, .loadTime = Metrics.LastLoadDuration(), .retry = slot.RetryCount});
  slot.RetryCount = 0;
  // Of these two calls one acts: this for bidding units, the next for mediated ones.
  SetWinnerIfBidder(AdDemand::s2s);
  InviteBids(true);
}

void FullscreenAdapterBase::OnCallbackLoadFailure(const std::string& errorCode, int index) {
  UnitStatus& slot = UnitStatusList.at(index);
  Metrics.EndLoad(false);
  slot.AdNetwork = UNKNOWN_SOURCE;
  slot.IsLoaded = false;
  isRequestingLoad_ = false;
  MediationLog.Error(Line("Failed to load ad: {} - {}"), errorCode, slot.AdUnitId);
  callbacks_.onLoad(false);

  // With `MaxRetryCount()` at 3, the first two failures schedule a retry and the third gives up.
  if (++slot.RetryCount < MaxRetryCount()) {
    RetryLater(index);
  } else {
    slot.IsRetrying = false;
    // Must be zero before `ActionAfterMaxRetry`, which in a waterfall reports a failure for the
    // next key that has to count from 1.
    slot.RetryCount = 0;
    callbacks_.onMaxRetry();
    ActionAfterMaxRetry(index);
    MediationLog.Error(Line("Max retry count reached - {}"), slot.AdUnitId);
  }
  Report(slot, {.state = AdState::LoadFailed,
                .errorCode = errorCode,
                .loadTime = Metrics.LastLoadDuration(),
                .retry = slot.RetryCount});
  SetWinnerIfBidder(AdDemand::mediation);
  InviteBids(false);
}

void FullscreenAdapterBase::OnCallbackShowRequest() {
  Metrics.StartShow();
  isRequestingShow_ = true;
  IsShowSuccess = false;
  MediationLog.Debug(Line("Ad show request - {}"), ShowSlotStatus().AdUnitId);
  Report(ShowSlotStatus(), {AdState::RequestShow});
}

void FullscreenAdapterBase::OnCallbackShowing() {
  ShowSlotStatus().IsShowed = true;
  MediationLog.Debug(Line("Ad showing - {}"), ShowSlotStatus().AdUnitId);
}

void FullscreenAdapterBase::OnCallbackShowSuccess() {
  UnitStatus& slot = ShowSlotStatus();
  Metrics.EndShow(true);
  isRequestingShow_ = false;
  IsShowSuccess = true;
  slot.IsLoaded = false;
  slot.IsShowed = true;
  callbacks_.onShow(true);
  if (EngineUtils::TimeScale() != 0) {
    EngineUtils::SetTimeScale(0);
    hasPausedGame_ = true;
  }
  MediationLog.Debug(Line("Ad showed successfully - {}"), slot.AdUnitId);
  Report(slot, {.state = AdState::ShowSuccess, .showTime = Metrics.LastShowDuration()});
}

void FullscreenAdapterBase::OnCallbackShowFailure(const std::string& errorCode) {
  UnitStatus& slot = ShowSlotStatus();
  Metrics.EndShow(false);
  isRequestingShow_ = false;
  IsShowSuccess = false;
  slot.IsLoaded = slot.IsShowed = false;
  callbacks_.onShow(false);
  MediationLog.Error(Line("Failed to show ad: {} - {}"), errorCode, slot.AdUnitId);
  SetWinnerIfBidder(AdDemand::mediation);
  if (!IsBiddingUnit() && PreloadAdsAfterShowFail) RetryLater(ShowIndex);
  Report(slot, {.state = AdState::ShowFailed, .errorCode = errorCode, .showTime = Metrics.LastShowDuration()});
  // Last, because the handler may ask for another show, which would overwrite the placement just
  // reported.
  EndShow(false);
}

void FullscreenAdapterBase::OnCallbackClicked() {
  MediationLog.Debug(Line("Ad clicked - {}"), ShowSlotStatus().AdUnitId);
  Report(ShowSlotStatus(), {AdState::Click});
}

void FullscreenAdapterBase::OnCallbackClosed() {
  // Taken now, since a show started by the close handler may move `ShowIndex`, while the report
  // must name the slot that closed.
  UnitStatus& slot = ShowSlotStatus();
  isRequestingShow_ = false;
  slot.IsLoaded = slot.IsShowed = false;
  ResumeGame();
  EndShow(CloseWithReward());
  MediationLog.Debug(Line("Ad closed - {}"), slot.AdUnitId);
  SetWinnerIfBidder(AdDemand::mediation);
  if (!IsBiddingUnit() && PreloadAdsAfterClose) {
    MediationLog.Debug(Line("Starting preload after close"));
    RetryLater(ShowIndex);
  }
  Report(slot, {AdState::Close});
  // Without this a later failed load could set its floor from the closed ad's revenue.
  revenue_ = 0;
}

void FullscreenAdapterBase::OnCallbackDestroy() {
  // A load or show under way gets no answer from a destroyed view, so its flags must not block the
  // next one.
  isRequestingLoad_ = isRequestingShow_ = false;
  for (UnitStatus& slot : UnitStatusList) slot.IsLoaded = slot.IsShowed = false;
  SetWinnerIfBidder(AdDemand::mediation);
  MediationLog.Debug(Line("Ad destroyed - {}"), ShowSlotStatus().AdUnitId);
  // A destroyed ad raises no close.
  if (isCallerWaiting_) EndShow(CloseWithReward());
}

}  // namespace Kivra::Mediation

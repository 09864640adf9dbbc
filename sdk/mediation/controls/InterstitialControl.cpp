/*
 * Takes an interstitial from the request to its one answer, with an overlay before it and at times
 * a native full-screen ad beneath it. `TryShow` checks the request and picks the unit, `StartAd`
 * shows it and may start the follow-up, and `Finish` gives the answer. The two ads can end in
 * either order, so the flags in `Showing` tell `OnComplete` and `OnFollowUpEnded` whether the
 * other is still to come. `started_` holds the latest request that got a unit and turns others
 * away until it is answered.
 */
#include "sdk/mediation/controls/InterstitialControl.h"

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "sdk/core/EngineUtils.h"
#include "sdk/mediation/LoadingAdFakeController.h"
#include "sdk/mediation/controls/AppOpenControl.h"
#include "sdk/mediation/controls/NativeFullscreenControl.h"
#include "sdk/mediation/controls/RewardControl.h"
#include "sdk/mediation/settings/AdSections.h"

namespace Kivra::Mediation {
namespace {

constexpr float FOLLOW_UP_DELAY = 1;  // The native ad opens beneath the interstitial, ready for when that closes.
constexpr float SKIP_MARGIN = 5;

void HideOverlay() {
  if (LoadingAdFakeController::IsInstanceValid()) LoadingAdFakeController::I()->ActiveLoading(false, 0);
}

// Another ad's pause ends with that ad, so restoring it later would stop the game for good.
float GameTimeScale() {
  const bool isPausedByAd =
      EngineUtils::TimeScale() == 0 && (RewardControl::I()->IsShow() || AppOpenControl::I()->IsShow());
  return isPausedByAd ? EngineUtils::LastTimeScale() : EngineUtils::TimeScale();
}

}  // namespace

struct InterstitialControl::Showing : Request {
  std::string placement;
  bool isShowNativeFullScreen = false;  // A follow-up was started and has not ended.
  bool hasInterstitialEnded = false;
};

InterstitialControl::InterstitialControl() : FormatControl("InterstitialControl") {
  // Read now and again when the setup calls back, because the values are copied into fields and
  // would otherwise stay as they were.
  ReadSections();
  SetupRemoteConfig<InterstitialConfigSDK>([this] {
    ReadSections();
    LogFetched(InterstitialConfigSDK::Instance()->Key());
    LogFetched(LoadingAdConfigSDK::Instance()->Key());
    LogFetched(NativeFullScreenConfigSDK::Instance()->Key());
  });
}

void InterstitialControl::ReadSections() {
  _showLoadingTime = LoadingAdConfigSDK::Instance()->ShowLoadingTime;
  _listDayOfWeekCanShowNativeFullScreen = NativeFullScreenConfigSDK::Instance()->ListDayOfWeekCanShow;
}

void InterstitialControl::Add(const std::string& id, std::shared_ptr<IInterstitialAdapter> adapter) {
  // First, because raising the interval needs the group's entry. If several settings name the
  // group, the longest interval stays.
  AddUnit(id, std::move(adapter));
  for (const InterstitialSettings& unit : InterstitialConfigSDK::Instance()->Units) {
    if (unit.Group == id) RaiseInterval(id, static_cast<float>(unit.TimeInterval));
  }
}

void InterstitialControl::Load(const std::string& interstitialID) {
  LoadAnnounced(interstitialID, [&] { RunLoadLoop(interstitialID, {}); });
}

void InterstitialControl::Show(Action<bool> callback, const std::string& interstitialID, const std::string& placement,
                               bool isShowLoading, bool isWithTimeInterval) {
  const auto request = std::make_shared<Showing>(Showing{{std::move(callback), interstitialID}, placement});
  const auto show = [&] { TryShow(request, isShowLoading, isWithTimeInterval); };
  // If `show` has already answered before the attempt fails, this second answer is ignored.
  if (!IsCanShow() || !Attempt(interstitialID + " show", show)) Answer(*request, false);
}

void InterstitialControl::TryShow(const Shown& request, bool isShowLoading, bool isWithTimeInterval) {
  if (isWithTimeInterval && !IsIntervalReady(request->id)) return Answer(*request, false);
  // A second request would take the overlay and the unit's callbacks from the one under way.
  const bool isBusy = started_ && !started_->isAnswered;
  // The busy test has to come first: `ChooseUnit` would replace `_unitShowed` while its ad is
  // still running.
  if (isBusy || !ChooseUnit(ShowId(request->id))) return Answer(*request, false);

  // Set before the overlay opens, so that a request made while it is up is already refused.
  started_ = request;
  if (!isShowLoading || !LoadingAdFakeController::IsInstanceValid() || _showLoadingTime <= 0) return StartAd(request);
  LoadingAdFakeController::I()->ActiveLoading(true, _showLoadingTime, {this, [this, request] { StartAd(request); }});
}

void InterstitialControl::StartAd(const Shown& request) {
  // Read before the ad opens, since this is the scale that the game gets back after a follow-up.
  _cacheTimeScaleShowInterstitial = GameTimeScale();
  const bool isAsked = Attempt(request->id + " show", [&] {
    MuteWhenShown(*_unitShowed, request);
    const auto complete = [this, request](bool isSuccess) { OnComplete(request, isSuccess); };
    _unitShowed->Show({this, complete}, request->placement, {}, 0);
  });
  if (!isAsked) return OnComplete(request, false);
  // The ad may have ended within `Show` itself, and then there is nothing to follow.
  if (!request->hasInterstitialEnded && CanShowNativeFullScreen()) StartFollowUp(request);
}

// Counts interstitials down to the next follow-up. The count starts at 1, so the first one drops
// it to 0 and qualifies. Refilled with 3, it goes to 2 and 1 without a follow-up, and to 0 with
// one. It drops even when no native ad is loaded, and from then on stays at 0 or below, so the
// next interstitial that finds one loaded shows it.
void InterstitialControl::StartFollowUp(const Shown& request) {
  Log::Info(Line("Can show native fullscreen"));
  const int count = --_countInterForNativeFullScreen;
  NativeFullscreenControl* native = NativeFullscreenControl::I();
  const std::string id = native->IdHaveLoaded();
  if (id.empty()) {
    Log::Info(Line("Not have loaded Native fullscreen, load again"));
    return native->Load();
  }

  Log::Info(Line(fmt::format("Native fullscreen loaded, id: {}, count inter for native fullscreen: {}", id, count)));
  if (count > 0) {
    return Log::Info(Line(fmt::format("Not showing native fullscreen, count inter for native fullscreen: {}", count)));
  }
  // Set before `Show`, because the follow-up may end during that call and clear the flag. Set
  // afterwards, it would stay true and `OnComplete` would wait for an end that had already come.
  request->isShowNativeFullScreen = true;
  native->Show({this, [this, request](bool show) { OnFollowUpEnded(request, show); }}, id, FOLLOW_UP_DELAY);
  Log::Info(Line("Showing native fullscreen, id: " + id));
}

// Answers at once when no follow-up is running. Otherwise the game is paused and muted for the
// native ad, and the answer is left to `OnFollowUpEnded`, which gives it as true.
void InterstitialControl::OnComplete(const Shown& request, bool isSuccess) {
  Log::Info(Line("OnComplete: " + ToText(isSuccess)));
  request->hasInterstitialEnded = true;
  if (!request->isShowNativeFullScreen) {
    HideOverlay();
    return Finish(*request, isSuccess);
  }

  Log::Info(Line(request->id + " show native fullscreen"));
  EngineUtils::SetTimeScale(0);
  EngineUtils::SetAudioListenerVolumn(0);
  // Only now, as the interstitial has covered the native ad until this point.
  NativeFullscreenControl::I()->StartCountdown();
}

void InterstitialControl::OnFollowUpEnded(const Shown& request, bool show) {
  // A follow-up that was not shown leaves the count used up, so the next interstitial tries again.
  if (show) {
    _countInterForNativeFullScreen = NativeFullScreenConfigSDK::Instance()->AfterInterstitialIntervalTime;
    Log::Info(Line(fmt::format("Set count inter for native fullscreen to: {}", _countInterForNativeFullScreen)));
  }
  // Cleared even while the interstitial is up, so that `OnComplete` then takes its plain path and
  // answers.
  request->isShowNativeFullScreen = false;
  // Otherwise the interstitial is still up, and will answer with its own result.
  if (request->hasInterstitialEnded) {
    Log::Info(Line("OnComplete: True"));
    HideOverlay();
    EngineUtils::SetTimeScale(_cacheTimeScaleShowInterstitial);
    Scheduler::Run(WaitIfNativeFullscreenClose(request, true), this);
  }
  // In either order of ending, the next native ad is fetched ahead for a later interstitial.
  NativeFullscreenControl::I()->Load();
}

// Takes the shared pointer by value, so that the routine keeps the request alive while it is
// suspended.
Routine InterstitialControl::WaitIfNativeFullscreenClose(Shown request, bool isSuccess) {
  co_await EndOfFrame{};
  Note("WaitIfNativeFullscreenClose");
  if (!Device::Current().hasGraphics) {
    MediationLog.Error(Line("Graphics device type is null, the callback waits"));
    co_await RealSeconds{0.1f};
  }
  Finish(*request, isSuccess);
}

// The interval and the volume are dealt with after the caller's callback but before the event, so
// listeners find both settled. The interval started is that of the group asked for, even if
// `ShowId` chose another.
void InterstitialControl::Finish(Showing& request, bool isSuccess) {
  Answer(request, isSuccess, [&] {
    if (isSuccess) SetIntervalTime(request.id);
    RestoreVolume(request, isSuccess);
  });
}

void InterstitialControl::SetIntervalTimeForAll() {
  for (auto& [id, status] : _adStatus) status.SetLastShowTime();
}

void InterstitialControl::SetIntervalTimeForAnother(const std::string& interstitialID) {
  for (auto& [id, status] : _adStatus) {
    if (id != interstitialID) status.SetLastShowTime();
  }
}

void InterstitialControl::SkipTimeInterval(const std::string& interstitialID) {
  if (!_adStatus.contains(interstitialID)) return;
  AdStatus& status = _adStatus.at(interstitialID);
  // An interval of 30 gives -35, which reaches past the whole interval. The cast drops any
  // fraction, and the margin more than makes up for it.
  status.SetLastShowTime(-static_cast<int64_t>(status.IntervalSec + SKIP_MARGIN));
}

void InterstitialControl::SkipTimeIntervalForAll() {
  for (const auto& [id, status] : _adStatus) SkipTimeInterval(id);
}

AdStatus* InterstitialControl::GetAdStatus(const std::string& interstitialID) {
  if (_adStatus.contains(interstitialID)) return &_adStatus.at(interstitialID);
  Note("{} interval not found", interstitialID);
  return nullptr;
}

// The configured days use the numbering of `GetCustomDayOfWeek`, and an empty list means no
// follow-ups at all.
bool InterstitialControl::CanShowNativeFullScreen() const {
  return std::ranges::count(_listDayOfWeekCanShowNativeFullScreen, GetCustomDayOfWeek(DateTime::Now().DayOfWeek())) > 0;
}

// Saturday goes from 6 to 7 and Sunday from 0 to 8, while a value outside 0 to 6 gives 0. The
// result is never 1, so a 1 in the configured list matches no day.
int InterstitialControl::GetCustomDayOfWeek(int dayOfWeek) {
  if (dayOfWeek < 0 || dayOfWeek > 6) return 0;
  return dayOfWeek == 0 ? 8 : dayOfWeek + 1;
}

}  // namespace Kivra::Mediation

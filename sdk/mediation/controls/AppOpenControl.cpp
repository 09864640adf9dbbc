/*
 * Decides whether an ad for opening or resuming the app may load or show, and passes the work to
 * the shared full-screen control. A show request goes through the format's switches, the group's
 * interval, the check for other full-screen ads and the choice of a unit, in that order. One
 * shared Request carries the id and callback through these steps. Attempt wraps the load and show
 * paths, so a standard exception ends in a log line instead of reaching the caller.
 */
#include "sdk/mediation/controls/AppOpenControl.h"

#include "engine/platform/Log.h"
#include "sdk/mediation/controls/InterstitialControl.h"
#include "sdk/mediation/controls/NativeFullscreenControl.h"
#include "sdk/mediation/controls/RewardControl.h"
#include "sdk/mediation/settings/AdSections.h"

namespace Kivra::Mediation {
namespace {

bool IsAnotherAdShowing() {
  return InterstitialControl::I()->IsShow() || RewardControl::I()->IsShow() || NativeFullscreenControl::I()->IsShow();
}

}  // namespace

AppOpenControl::AppOpenControl()
    : FormatControl("AppOpenControl"),
      _useAppOpen(AppOpenConfigSDK::Instance()->UseAppOpen),
      _useAppResume(AppOpenConfigSDK::Instance()->UseAppResume) {
  // Passing a handler replaces the default log of the fetch, so this one calls LogFetched itself.
  SetupRemoteConfig<AppOpenConfigSDK>([this] {
    SetUseAppResume(AppOpenConfigSDK::Instance()->UseAppResume);
    LogFetched(AppOpenConfigSDK::Instance()->Key());
  });
}

void AppOpenControl::SetUseAppResume(bool useAppResume) {
  _useAppResume = useAppResume;
  Note("SetUseAppResume: {}", useAppResume);
}

void AppOpenControl::Add(const std::string& id, std::shared_ptr<IAppOpenAdapter> adapter) {
  AddUnit(id, std::move(adapter));
  RaiseInterval(id, AppOpenConfigSDK::Instance()->IntervalTime);
}

void AppOpenControl::Remove(const std::string& id, const IFullscreenAdapter* adapter) {
  // Must run while the group still exists, because Destroy looks the group up before it forgets
  // the shown unit.
  Destroy(id);
  FullscreenControl::Remove(id, adapter);
}

void AppOpenControl::Destroy(const std::string& id) {
  FullscreenControl::Destroy(id);
  if (HasGroup(id)) _unitShowed = nullptr;
}

void AppOpenControl::Load(const std::string& appOpenID) {
  Attempt(appOpenID + " load", [&] { RunLoadLoop(appOpenID, {}); });
}

void AppOpenControl::OnLoadVisit(const IFullscreenAdapter& unit) const { Note("LoadLoop {}", unit.NetworkType()); }

void AppOpenControl::LoadByMediationType(const std::string& id, Action<bool> callback, MediationType network) {
  if (IsAnotherAdShowing()) return;
  // A load that throws a standard exception is answered with false, so the caller is not left
  // waiting.
  if (!Attempt(id + " load", [&] { FullscreenControl::LoadByMediationType(id, callback, network); })) callback(false);
}

// Ids outside the two families need just the general switch; app_resume_max, for example, needs
// that and _useAppResume.
bool AppOpenControl::IsAllowed(const std::string& id) const {
  using ID = AppOpenID;
  if (id == ID::app_open || id == ID::app_open_max || id == ID::app_open_yandex) return IsCanShowAppOpen();
  if (id == ID::app_resume || id == ID::app_resume_max || id == ID::app_resume_yandex) return IsCanShowAppResume();
  return IsCanShow();
}

void AppOpenControl::Show(const std::string& appOpenID, Action<bool> callback) {
  // Shared, because both TryShow and the failure path below need the request after the callback
  // has been moved into it.
  const auto request = std::make_shared<Request>(Request{std::move(callback), appOpenID});
  if (!IsAllowed(appOpenID)) {
    Answer(*request, false);
    return Note("can not show, AppOpenID:{}", appOpenID);
  }
  Note("can show, AppOpenID:{}", appOpenID);
  if (!Attempt(appOpenID + " show", [&] { TryShow(request); })) Answer(*request, false);
}

void AppOpenControl::TryShow(const std::shared_ptr<Request>& request) {
  // Tested before the check for other ads, so a resting group gets its false answer even while
  // another ad is up.
  if (IsResting(request->id)) return Answer(*request, false);

  Log::Info(Line("InterstitialControl Showing: " + ToText(InterstitialControl::I()->IsShow())));
  Log::Info(Line("RewardControl Showing: " + ToText(RewardControl::I()->IsShow())));
  Log::Info(Line("NativeFullscreenControl Showing: " + ToText(NativeFullscreenControl::I()->IsShow())));
  if (IsAnotherAdShowing()) return;

  const auto note = [&](const IFullscreenAdapter& unit) {
    Note("ShowInternal {} - {}", unit.NetworkType(), unit.IsLoaded());
  };
  if (!ChooseUnit(request->id, note)) return Answer(*request, false);
  ShowChosen(request, 0);
}

}  // namespace Kivra::Mediation

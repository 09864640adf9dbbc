/*
 * Runs rewarded ads one at a time. `Show` wraps the callback in a `Request`, `TryShow` checks the
 * interval, the group and the running ad in turn, and the unit's result comes back through
 * `Complete`. A request that fails one of those checks ends in `Refuse` with false. `started_`
 * links the two ends: until its request is answered, further shows are refused.
 */
#include "sdk/mediation/controls/RewardControl.h"

#include "sdk/mediation/controls/InterstitialControl.h"
#include "sdk/mediation/settings/AdSections.h"

namespace Kivra::Mediation {

RewardControl::RewardControl() : FormatControl("RewardControl") { SetupRemoteConfig<RewardedVideoConfigSDK>(); }

void RewardControl::Add(const std::string& id, std::shared_ptr<IRewardedAdapter> adapter) {
  AddUnit(id, std::move(adapter));
  RaiseInterval(id, RewardedVideoConfigSDK::Instance()->IntervalTime);
}

void RewardControl::Load(const std::string& rewardedID) {
  LoadAnnounced(rewardedID, [&] { RunLoadLoop(rewardedID, {}); });
}

void RewardControl::Show(Action<bool> callback, const std::string& rewardedID, const std::string& placement) {
  const auto request = std::make_shared<Request>(Request{std::move(callback), rewardedID});
  if (!IsCanShow() || !Attempt(rewardedID + " show", [&] { TryShow(request, placement); })) Answer(*request, false);
}

void RewardControl::TryShow(const std::shared_ptr<Request>& request, const std::string& placement) {
  const std::string& id = request->id;
  if (!IsIntervalReady(id)) return Refuse(*request, "is not interval ready");
  // The units may come from another group than the one asked for, but the interval stays with the
  // asked id: it is checked above and set again in `Complete` under `request.id`.
  const std::string showId = ShowId(id);
  if (!HasGroup(showId)) return Refuse(*request, "is not found");

  const auto noteLoad = [&](const IFullscreenAdapter& unit) {
    if (!unit.IsLoaded() && !unit.IsRetrying()) Note("{} is load", id);
  };
  // A second request would take the unit's callbacks from the one whose ad is up.
  if (IsBusy() || !ChooseUnit(showId, noteLoad)) return Refuse(*request, "is not show");

  // Set before the unit is asked, so that `IsBusy` already holds if another show is requested
  // while the unit's `Show` runs.
  started_ = request;
  MuteWhenShown(*_unitShowed, request);
  _unitShowed->Show({this, [this, request](bool isSuccess) { Complete(*request, isSuccess); }}, placement, {}, 0);
  Note("{} is show", id);
}

void RewardControl::Refuse(Request& request, const char* reason) {
  Answer(request, false);
  Note("{} {}", request.id, reason);
}

void RewardControl::Complete(Request& request, bool isSuccess) {
  _lastRewardedShowTime = LocalTicks();
  // A failed or abandoned ad leaves the intervals of this group and of the interstitials as they
  // were, though its time is noted above all the same.
  if (isSuccess) {
    SetIntervalTime(request.id);
    InterstitialControl::I()->SetIntervalTimeForAll();
  }
  RestoreVolume(request, isSuccess);
  Answer(request, isSuccess);
}

}  // namespace Kivra::Mediation

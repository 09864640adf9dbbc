/*
 * Holds the steps that the full-screen formats build on: loading a group, choosing and showing a
 * unit, and answering the caller. Loading goes from unit to unit through callbacks, while showing
 * passes the chosen unit along in `_unitShowed`. `ChooseUnit` therefore has to succeed before
 * `ShowChosen`, which uses that field unchecked. Each group has its interval in `_adStatus`, where
 * the first `AddUnit` creates the entry.
 */
#include "sdk/mediation/controls/FullscreenControl.h"

#include <algorithm>
#include <utility>

#include "engine/core/Fault.h"
#include "engine/platform/DateTime.h"
#include "sdk/core/EngineUtils.h"

namespace Kivra::Mediation {

// Units keep their loop alive through its callback, so it must not own them in turn.
struct FullscreenControl::LoadLoop {
  std::vector<Ref<IFullscreenAdapter>> units;
  Action<bool> callback;
  size_t index = 0;
};

void FullscreenControl::AddUnit(const std::string& id, std::shared_ptr<IFullscreenAdapter> unit) {
  // Only for the first unit of a group, or each further one would wipe the interval raised so far.
  // The test has to come before the base class adds the group.
  if (!HasGroup(id)) _adStatus[id] = {};
  AdControl::AddUnit(id, std::move(unit));
}

void FullscreenControl::Destroy(const std::string& id) {
  for (const auto& unit : UnitsOf(id)) unit->Destroy();
}

bool FullscreenControl::IsLoaded(const std::string& id) const {
  return std::ranges::any_of(UnitsOf(id), &IFullscreenAdapter::IsLoaded);
}

// Moves only upwards: after 30, a value of 20 changes nothing and 45 is taken. The group must have
// been added, as `at` throws for an unknown one.
void FullscreenControl::RaiseInterval(const std::string& id, float seconds) {
  AdStatus& status = _adStatus.at(id);
  if (seconds <= status.IntervalSec) return;
  status.IntervalSec = seconds;
  Note("{} set interval: {}", id, seconds);
}

bool FullscreenControl::IsIntervalReady(const std::string& id) const {
  if (!_adStatus.contains(id)) {
    Note("{} interval not found", id);
    return false;
  }
  const AdStatus& status = _adStatus.at(id);
  Note("{} interval: {} isIntervalReady: {}", id, status.IntervalSec, status.GetIntervalSec());
  return status.IsIntervalReady();
}

// Not the opposite of `IsIntervalReady`: an unknown group is neither ready nor resting.
bool FullscreenControl::IsResting(const std::string& id) const {
  return _adStatus.contains(id) && !_adStatus.at(id).IsIntervalReady();
}

void FullscreenControl::SetIntervalTime(const std::string& id) {
  if (_adStatus.contains(id)) _adStatus.at(id).SetLastShowTime();
}

void FullscreenControl::LoadByMediationType(const std::string& id, Action<bool> callback, MediationType network) {
  if (!HasGroup(id)) return callback(false);
  const auto unit = FirstIdleUnit(id, network);
  if (!unit) return;
  unit->SetCallback({.onLoad = std::move(callback)});
  unit->Load();
}

void FullscreenControl::RunLoadLoop(const std::string& id, Action<bool> callback) {
  const auto loop = std::make_shared<LoadLoop>();
  for (const auto& unit : UnitsOf(id)) loop->units.emplace_back(unit.get());
  loop->callback = std::move(callback);
  Continue(loop);
}

// Stops at the first unit it can start, and goes on from there when that unit gives up. With the
// first of three units loaded, it starts the second at index 1, and moves to index 2 if that one
// fails for good. At the end of the list it just stops, without calling the callback.
void FullscreenControl::Continue(const std::shared_ptr<LoadLoop>& loop) {
  for (; loop->index < loop->units.size(); ++loop->index) {
    const Ref<IFullscreenAdapter> unit = loop->units[loop->index];
    // The walk may resume long after it began, when a unit may be gone.
    if (!unit) continue;
    OnLoadVisit(*unit);
    if (unit->IsLoaded() || !CanStartLoad(*unit)) continue;

    const auto advance = [this, loop] {
      ++loop->index;
      Continue(loop);
    };
    // The callback is copied, not moved, because the next unit may need it too.
    unit->SetCallback({.onLoad = loop->callback, .onMaxRetry = {this, advance}});
    return unit->Load();
  }
}

std::string FullscreenControl::ShowId(const std::string& id) const {
  constexpr const char* twin = RewardedID::default_reward_costcenter;
  return IsOutbid(id, RewardedID::default_reward, twin, DemandWinner, IsLoaded(twin)) ? twin : id;
}

bool FullscreenControl::ChooseUnit(const std::string& id,
                                   const std::function<void(const IFullscreenAdapter&)>& onVisit) {
  for (const auto& unit : UnitsOf(id)) {
    if (onVisit) onVisit(*unit);
    if (unit->IsLoaded()) {
      _unitShowed = unit;
      return true;
    }
    // Unlike an idle unit, a retrying one does not end the walk: with the first retrying and the
    // second loaded, the second is chosen.
    if (unit->IsRetrying()) continue;
    unit->Load();
    break;
  }
  return false;
}

void FullscreenControl::ShowChosen(const std::shared_ptr<Request>& request, float delay) {
  const auto complete = [this, request](bool isSuccess) {
    // Before the answer, so that a caller who asks for the next ad from its callback finds the
    // interval already running.
    if (isSuccess) SetIntervalTime(request->id);
    Answer(*request, isSuccess);
  };
  _unitShowed->Show({this, complete}, "", {}, delay);
}

void FullscreenControl::Answer(Request& request, bool isSuccess, const std::function<void()>& afterCallback) {
  // Marked before the callback runs, so that a second answer from inside it returns here.
  if (std::exchange(request.isAnswered, true)) return;
  // A caller that throws must not keep the unit from finishing its own steps.
  Guarded([&] { std::exchange(request.callback, nullptr)(isSuccess); });
  if (afterCallback) afterCallback();
  Guarded([&] { onAllShow_(isSuccess); });
}

void FullscreenControl::MuteWhenShown(IFullscreenAdapter& unit, const std::shared_ptr<Request>& request) {
  unit.SetCallback({.onShow = [request](bool isShown) {
    // Once the request is answered the volume has had its restore, and a late report would mute
    // the game with nothing left to undo it.
    if (!isShown || request->isAnswered) return;
    request->hasMuted = true;
    EngineUtils::SetAudioListenerVolumn(0);
  }});
}

// A failure leaves the volume alone unless this request had muted it.
void FullscreenControl::RestoreVolume(const Request& request, bool isSuccess) {
  if (isSuccess || request.hasMuted) EngineUtils::SetAudioListenerVolumn(1);
}

int64_t FullscreenControl::LocalTicks() { return DateTime::Now().ticks; }

// In either direction, or a clock that was set back would hold the ads up until it had caught up again.
int64_t FullscreenControl::SecondsSince(int64_t localTicks) {
  // Whole seconds: 2.9 seconds count as 2.
  return std::abs(LocalTicks() - localTicks) / DateTime::TICKS_PER_SECOND;
}

}  // namespace Kivra::Mediation

/*
 * Loads and shows full-screen native ads by group id, on top of the logic that its base shares
 * with other formats. A show packs its callback and id into a shared `Request` and goes through
 * `Attempt` to `TryShow`, which either starts a load or picks a unit with `ChooseUnit` and leaves
 * the rest to `ShowChosen`. The countdown is a call of its own and needs the unit that a show left
 * in `_unitShowed`.
 */
#include "sdk/mediation/controls/NativeFullscreenControl.h"

#include "engine/platform/Log.h"
#include "sdk/mediation/settings/AdSections.h"

namespace Kivra::Mediation {

NativeFullscreenControl::NativeFullscreenControl() : FormatControl("NativeFullscreenControl") {
  SetupRemoteConfig<NativeFullScreenConfigSDK>();
}

void NativeFullscreenControl::Add(const std::string& id, std::shared_ptr<INativeFullscreenAdapter> adapter) {
  AddUnit(id, std::move(adapter));
  RaiseInterval(id, NativeFullScreenConfigSDK::Instance()->IntervalTime);
}

void NativeFullscreenControl::Destroy(const std::string& id) {
  FullscreenControl::Destroy(id);
  if (HasGroup(id)) _unitShowed = nullptr;
}

void NativeFullscreenControl::Load(const std::string& nativeFullscreenID, Action<bool> callback) {
  // This test comes first, so even an unknown group gets true while the format is off; false for
  // an unknown group is given only while it is on.
  if (!IsCanShow()) return callback(true);
  if (!HasGroup(nativeFullscreenID)) return callback(false);
  Log::Info(Line("Loading: " + nativeFullscreenID));
  if (!Attempt(nativeFullscreenID + " load", [&] { RunLoadLoop(nativeFullscreenID, callback); })) callback(false);
}

std::string NativeFullscreenControl::IdHaveLoaded() const {
  // With several loaded groups, the order of `_units` decides which one is returned.
  for (const auto& [id, units] : _units) {
    if (IsLoaded(id)) return id;
  }
  return {};
}

void NativeFullscreenControl::Show(Action<bool> callback, const std::string& nativeFullscreenID, float delay) {
  const auto request = std::make_shared<Request>(Request{std::move(callback), nativeFullscreenID});
  if (!IsCanShow() || !Attempt(request->id + " show", [&] { TryShow(request, delay); })) Answer(*request, false);
}

void NativeFullscreenControl::TryShow(const std::shared_ptr<Request>& request, float delay) {
  const std::string& id = request->id;
  if (!IsLoaded(id)) {
    Log::Info(Line("Show: " + id + " is not loaded, load again"));
    return Load(id);
  }
  Log::Info(Line("Show: " + id + " is loaded"));
  // The rest is tested before the choice, so a resting group never gets as far as choosing a unit.
  if (IsResting(id) || !ChooseUnit(id)) return Answer(*request, false);
  ShowChosen(request, delay);
}

void NativeFullscreenControl::StartCountdown() {
  if (!_unitShowed) return MediationLog.Error(Line("Start countdown: No unit showed"));
  _unitShowed->StartCountdown();
  Note("Start countdown for native fullscreen");
}

}  // namespace Kivra::Mediation

/*
 * Keeps one immersive ad and moves it between views. `Show` records the view and places the ad at
 * the end of the frame, or first loads one and places it when it arrives. Each load gets a serial,
 * which tells the answers of the current platform ad from those of an earlier one. `_isShow` holds
 * the latest wish, and work that was put off checks it before placing anything. Ids must be set
 * before a load can start.
 */
#include "sdk/nativeads/controllers/NativeImmersiveController.h"

#include "engine/Runtime.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Kivra::Extensions::NativeAds::Controllers {
namespace {

using Components::NativeImmersiveView;

Ref<NativeImmersiveController>& TheInstance() { return PerRun<Ref<NativeImmersiveController>>(); }

}  // namespace

Ref<NativeImmersiveController> NativeImmersiveController::Instance() {
  Ref<NativeImmersiveController>& instance = TheInstance();
  // During shutdown this returns whatever is held, which may be empty, so callers must check.
  if (instance || Runtime::IsShuttingDown()) return instance;
  instance = FindInScene<NativeImmersiveController>();
  if (!instance) instance = SceneObject::Create("NativeImmersiveController")->Add<NativeImmersiveController>();
  return instance;
}

void NativeImmersiveController::OnCreate() {
  // The second test lets this object pass when `Instance()` found and stored it before this ran. A
  // second controller removes itself and leaves the first in place.
  if (TheInstance() && TheInstance() != this) {
    Destroy(this);
    Log::Error("NativeImmersiveController already exists");
    return;
  }
  TheInstance() = this;
  Self().KeepAcrossScenes();
}

void NativeImmersiveController::OnDestroy() {
  // `Replace` detaches the listeners first, so hiding the ad can't call back into a controller
  // that is going away.
  if (const auto ad = _nativeImmersive.Replace(nullptr)) ad->Hide();
}

void NativeImmersiveController::SetAdUnitIds(std::vector<std::string> adUnitIds) {
  Log::Info("Set ad unit ids");
  // Replaces the whole rotation, so the turn starts again at the first id.
  _adUnitIds = {std::move(adUnitIds)};
  isReady_ = true;
}

bool NativeImmersiveController::IsShowing() const { return static_cast<bool>(FindInScene<NativeImmersiveView>()); }

void NativeImmersiveController::Load(int retryCount) {
  Log::Info("Load native immersive ad");
  if (_isLoading) return;
  if (_adUnitIds.ids.empty()) return Log::Error("No ad unit IDs set");

  _isLoading = true;
  // Serials start at 1 while `heldSerial_` starts at 0, so no answer counts as outdated until an
  // ad is held.
  const Attempt attempt{++lastSerial_, _adUnitIds.Next(), retryCount};
  // The box is a stand-in until the ad is placed over a view.
  const NativeImmersive::Options options{
      .Width = 1080, .Height = 350, .CanvasWidth = 1080, .CanvasHeight = 1920, .RefreshInterval = RefreshInterval};
  const auto onResult = [this, attempt](const auto& ad, const auto& error) { HandleResult(attempt, ad, error); };
  try {
    NativeImmersive::Load(attempt.adUnitId, AdRequest{}, options, {this, onResult});
  } catch (const std::exception& error) {
    // With the mark cleared, the load was answered on the spot and it is a listener that threw.
    if (!std::exchange(_isLoading, false)) throw;
    HandleError(attempt, error.what());
  }
}

void NativeImmersiveController::HandleResult(const Attempt& attempt, const std::shared_ptr<NativeImmersive>& ad,
                                             const std::optional<LoadAdError>& error) {
  // An equal serial passes, because a refresh of the held ad answers through the same callback. If
  // attempt 2 is held, a late answer to attempt 1 stops here and leaves `_isLoading` alone, as
  // that mark may belong to a newer load.
  if (attempt.serial < heldSerial_) {
    // A later platform ad has taken over. One that fills only now was never held, and would refresh itself for good.
    if (ad) ad->Destroy();
    return;
  }
  _isLoading = false;
  if (error) return HandleError(attempt, error->GetMessage());
  if (!ad) {
    Log::Error("Native immersive ad {} is null", attempt.adUnitId);
    return Fail(attempt, "Native immersive ad is null");
  }

  heldSerial_ = attempt.serial;
  Adopt(ad);
  if (_currentView && _currentView->GetObject()->IsActiveSelf()) StartRoutine(SetView(_currentView));
  OnNativeImmersiveAdLoaded(ad);
  RaiseOnce(showOnLoaded_);
}

void NativeImmersiveController::HandleError(const Attempt& attempt, const std::string& message) {
  Log::Error("Failed to load native immersive ad {}: {}", attempt.adUnitId, message);
  Fail(attempt, message);
}

void NativeImmersiveController::Fail(const Attempt& attempt, const std::string& message) {
  OnNativeImmersiveAdLoadFailed(message);
  const int count = attempt.retryCount;
  // Unlike in `NativeAdController`, each failure is reported, also those that are retried. With
  // `MaxRetryCount` 3, counts 0, 1 and 2 wait 2, 4 and 6 seconds, and count 3 ends the series.
  if (count < MaxRetryCount) StartRoutine(RetryAfter(count * 2 + 2, [this, count] { Load(count + 1); }));
}

void NativeImmersiveController::Adopt(const std::shared_ptr<NativeImmersive>& ad) {
  // The earlier ad has lost its listeners by the time it is hidden. Otherwise its closing could
  // reach `HandleAdClosed` and clear `_currentView`, which `HandleResult` still needs.
  if (const auto earlier = _nativeImmersive.Replace(ad)) {
    earlier->Hide();
    // After a refresh, both objects may stand for the same platform ad, and destroying the earlier
    // one would take the new one with it.
    if (!earlier->SharesClientWith(*ad)) earlier->Destroy();
  }
  _nativeImmersive.Forward(&NativeImmersive::OnAdOpened, this, OnNativeImmersiveAdShow);
  _nativeImmersive.Listen(&NativeImmersive::OnAdClosed, {this, &NativeImmersiveController::HandleAdClosed});
  _nativeImmersive.Forward(&NativeImmersive::OnAdClicked, this, OnNativeImmersiveAdClicked);
  _nativeImmersive.Forward(&NativeImmersive::OnAdPaid, this, OnNativeImmersiveAdPaid);
}

void NativeImmersiveController::HandleAdClosed() {
  OnNativeImmersiveAdHide();
  // Without a current view, the next refresh doesn't bring back an ad that was closed.
  _currentView = nullptr;
}

void NativeImmersiveController::Show(Ref<NativeImmersiveView> view) {
  _currentView = view;
  _isShow = true;
  // Taken at the time of the request, so a later change of the view's layout needs another `Show`.
  _currentLayout = view->Layout();
  if (_nativeImmersive) {
    StartRoutine(SetView(view));
    return;
  }
  // Queued before `Load`, which may answer on the spot. If a load is already running, `Load`
  // returns at once and that load's answer serves this view. A `Hide` in between clears `_isShow`
  // and so cancels the placing.
  showOnLoaded_.Add(view, [this, view] {
    if (_isShow) StartRoutine(SetView(view));
  });
  Load();
}

Routine NativeImmersiveController::SetView(Ref<NativeImmersiveView> view) {
  co_await EndOfFrame{};  // The view's rectangle is final by then.
  // Checked after the wait, since the view may have been hidden, disabled or destroyed meanwhile.
  // The ad itself needs no check: this routine is started only while one is held.
  if (!_isShow || !view || !view->GetObject()->IsActiveInHierarchy()) co_return;

  if (const auto box = view->GetOptions()) {
    _nativeImmersive->UpdatePositionAndShow(_currentLayout, box->PosX, box->PosY, box->Width, box->Height);
  } else {
    Log::Error("Failed to get options from view");
  }
}

void NativeImmersiveController::Hide() {
  // Also stops placings that still wait for the end of the frame or for a load.
  _isShow = false;
  if (_nativeImmersive) _nativeImmersive->Hide();
  _currentView = nullptr;
}

void NativeImmersiveController::Refresh() {
  if (!_isLoading && _nativeImmersive) _nativeImmersive->Refresh();
}

}  // namespace Kivra::Extensions::NativeAds::Controllers

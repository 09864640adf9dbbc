/*
 * Holds one full-screen ad and shows it at once, or as soon as it has loaded. The first load goes
 * through LoadFirstFullscreen, with retries; an ad already held is reloaded instead. Two
 * once-events carry the waiting callers: the loaded one runs the pending show, and the closed one
 * reports true after a showing and false when the first load or the showing failed. A closed or
 * failed showing starts the next load.
 */
#include "sdk/nativeads/legacy/CompatAdsManager.h"
#include "engine/platform/Log.h"
#include "sdk/nativeads/controllers/HeldAd.h"

namespace Kivra::Extensions::NativeAds {

void CompatAdsManager::UseHighFloorFullscreen() {
  if (AllowsHighFloor(_nativeFullscreen ? "fullscreen" : nullptr, _nativeFullscreenIds)) _useHighFloorFullscreen = true;
}

void CompatAdsManager::LoadNativeFullscreen() {
  if (IsEditor()) return;
  Log::Info("Ads::LoadFullscreenBanner");
  if (_nativeFullscreenIds.ids.empty()) return;

  const std::string adUnitId =
      CanUseHighFloorFullscreen() ? AllPricesFullscreenAdUnitId() : _nativeFullscreenIds.Next();
  if (_nativeFullscreen) {
    // Reloading in place keeps the listeners that HandleFullscreenLoaded attached to the object.
    _nativeFullscreen->Reload(adUnitId, AdRequest{});
  } else {
    LoadFirstFullscreen(adUnitId, 0);
  }
}

void CompatAdsManager::LoadFirstFullscreen(const std::string& adUnitId, int count) {
  // The exchange tests and sets the flag in one step. The editor test stands first, so there the
  // flag stays untouched.
  if (IsEditor() || std::exchange(_isNativeFullscreenLoading, true)) return;
  const auto onResult = [=, this](const auto& ad, const auto& error) {
    // Cleared ahead of the handlers, so that a listener or a retry can start a new load.
    _isNativeFullscreenLoading = false;
    if (ad) return HandleFullscreenLoaded(ad);
    HandleFullscreenFailed(adUnitId, count, error ? error->GetMessage() : "NativeFull is null");
  };
  try {
    NativeFull::Load(adUnitId, AdRequest{}, {this, onResult});
  } catch (const std::exception& error) {
    // When Load throws, onResult may not have run, and a flag left set would turn later first
    // loads away. No retry is scheduled from here.
    _isNativeFullscreenLoading = false;
    Log::Error("Ads::CreateFullScreenBanner: Exception - {}", error.what());
    ReportFullscreenLoadFailure();
  }
}

void CompatAdsManager::HandleFullscreenLoaded(const std::shared_ptr<NativeFull>& ad) {
  HeldAd<NativeFull>& held = _nativeFullscreen;
  // Must precede RaiseOnce below, because a waiting show calls through _nativeFullscreen.
  held.Replace(ad);
  held.Listen(&NativeFull::OnAdPaid, {this, &CompatAdsManager::HandleFullscreenPaid});
  held.Forward(&NativeFull::OnAdClicked, this, OnNativeFullscreenClicked);
  held.Forward(&NativeFull::OnAdFullScreenContentOpened, this, OnNativeFullscreenShow);
  held.Listen(&NativeFull::OnAdFullScreenContentClosed, {this, &CompatAdsManager::HandleFullscreenClosed});
  held.Listen(&NativeFull::OnAdFullScreenContentFailed, {this, &CompatAdsManager::HandleFullscreenShowFailed});
  RaiseOnce(_onNativeFullscreenLoadedOnceEvent);
  OnNativeFullscreenLoaded();
}

void CompatAdsManager::HandleFullscreenFailed(const std::string& adUnitId, int count, const std::string& message) {
  Log::Error("Ads::CreateFullScreenBanner: OnAdFailedToLoad - {}", message);
  ReportFullscreenLoadFailure();
  // Those waiting were answered just above, so a retry loads the ad for later requests only. Its
  // wait grows by two with each try: 2 at count 0, 4 at count 1.
  if (count > FullscreenSettings.MaxRetries) return;

  // The high-floor unit always counts as a first try, so it is asked for until it fills.
  _currentRetryRoutine = StartRoutine(RetryAfter(count * 2 + 2, [=, this] {
    if (CanUseHighFloorFullscreen()) return LoadFirstFullscreen(HighFloorFullscreenAdUnitId(), 0);
    LoadFirstFullscreen(adUnitId, count + 1);
  }));
}

// Whoever was waiting is told false, so a later load must not show anything for them.
void CompatAdsManager::ReportFullscreenLoadFailure() {
  OnNativeFullscreenLoadedFailed();
  _onNativeFullscreenLoadedOnceEvent.Clear();
  RaiseOnce(_onNativeFullscreenClosedOnceEvent, false);
}

void CompatAdsManager::HandleFullscreenPaid(const AdValue& value) {
  Log::Info("Ads::CreateFullScreenBanner: OnPaid {}", value.Value);
  OnNativeFullscreenPaid(value);
}

void CompatAdsManager::HandleFullscreenClosed() {
  Log::Info("Ads::CreateFullScreenBanner: OnAdClosed");
  // The next load starts before anyone is told of the closing, so it does not depend on what the
  // listeners do.
  LoadNativeFullscreen();
  OnNativeFullscreenHide();
  RaiseOnce(_onNativeFullscreenClosedOnceEvent, true);
}

void CompatAdsManager::HandleFullscreenShowFailed(const AdError& error) {
  Log::Error("Ads::CreateFullScreenBanner: OnAdFailed - {}", error.GetMessage());
  LoadNativeFullscreen();
  OnNativeFullscreenShowFailed();
  RaiseOnce(_onNativeFullscreenClosedOnceEvent, false);
}

void CompatAdsManager::ShowNativeFullScreen(Action<bool> callback) {
  // The ad is looked up when the lambda runs, not now, as there may be none yet.
  ShowFullscreenWhenLoaded([this] { _nativeFullscreen->Show(); }, std::move(callback));
}

void CompatAdsManager::ShowNativeFullScreen(int64_t delayMilliseconds, Action<bool> callback) {
  ShowFullscreenWhenLoaded([=, this] { _nativeFullscreen->ShowDelay(delayMilliseconds); }, std::move(callback));
}

void CompatAdsManager::ShowFullscreenWhenLoaded(Action<> show, Action<bool> callback) {
  // In the editor the callback is not kept, so the caller hears nothing.
  if (IsEditor()) return;
  // Each caller's callback is kept, but only the first waiting show. If one caller asks with a
  // delay of 500 and another then asks with none, a single showing with the delay of 500 answers
  // both.
  _onNativeFullscreenClosedOnceEvent.Add(std::move(callback));
  if (_nativeFullscreen && _nativeFullscreen->IsAdAvailable()) return show();

  // Callers who ask while one is waiting share its showing.
  if (_onNativeFullscreenLoadedOnceEvent.Count() == 0) _onNativeFullscreenLoadedOnceEvent.Add(std::move(show));
  // A first load already under way will run the waiting show itself.
  if (!_isNativeFullscreenLoading) LoadNativeFullscreen();
}

void CompatAdsManager::StartNativeFullscreenCountdown() {
  if (_nativeFullscreen) _nativeFullscreen->StartCountdown();
}

void CompatAdsManager::DestroyNativeFullScreen() {
  if (IsEditor() || !_nativeFullscreen) return;
  // An exception is caught here so that the ad is still let go and the flag reset below.
  try {
    _nativeFullscreen->Destroy();
  } catch (const std::exception& error) {
    Log::Error("Error destroying native fullscreen: {}", error.what());
  }
  _nativeFullscreen.Replace(nullptr);
  _isNativeFullscreenLoading = false;
}

void CompatAdsManager::ChangeFullscreenTemplate(std::string templateName) {
  // Emptied, so that the next load creates a new ad instead of reloading the one made before the
  // change. No load starts here.
  if (const auto ad = _nativeFullscreen.Replace(nullptr)) ad->Destroy();
  FullscreenSettings.Template = std::move(templateName);
}

}  // namespace Kivra::Extensions::NativeAds

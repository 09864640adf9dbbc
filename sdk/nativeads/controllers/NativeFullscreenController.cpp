/*
 * Loads a fullscreen ad, passes its events on and answers those who asked to show it. Callers
 * gather in `onceClosed_` until a showing closes or fails, and that event answers them all: two
 * calls of `Show` before one close both get true. Loading is limited to one at a time.
 */
#include "sdk/nativeads/controllers/NativeFullscreenController.h"

#include "engine/platform/Log.h"

namespace Kivra::Extensions::NativeAds::Controllers {

bool NativeFullscreenController::StartLoad(int retryCount) {
  const std::string adUnitId = _adUnitIds.Next();
  Log::Info("Loading fullscreen ad: {}", adUnitId);
  NativeFull::Load(adUnitId, AdRequest{}, OnResult(retryCount, &NativeFullscreenController::HandleLoaded));
  return true;
}

void NativeFullscreenController::HandleLoaded(const std::shared_ptr<NativeFull>& ad) {
  // Comes first because `Forward` and `Listen` attach to the ad that is held at that moment.
  _nativeFull.Replace(ad);
  _nativeFull.Forward(&NativeFull::OnAdPaid, this, OnAdPaid);
  _nativeFull.Forward(&NativeFull::OnAdClicked, this, OnAdClicked);
  _nativeFull.Forward(&NativeFull::OnAdFullScreenContentOpened, this, OnAdShow);
  _nativeFull.Listen(&NativeFull::OnAdFullScreenContentClosed, {this, &NativeFullscreenController::HandleClosed});
  _nativeFull.Listen(&NativeFull::OnAdFullScreenContentFailed, {this, &NativeFullscreenController::HandleShowFailed});
  OnAdLoaded(ad);
  // Cleared only after `OnAdLoaded`, so a listener that calls `Load` from that event is turned
  // away.
  _isLoading = false;
}

// The waiting callers are set aside first, so that a listener which shows again is not answered by this showing.
void NativeFullscreenController::HandleClosed() {
  const Event<bool> waiting = std::exchange(onceClosed_, {});
  OnAdHide();
  waiting(true);
}

void NativeFullscreenController::HandleShowFailed(const AdError&) {
  const Event<bool> waiting = std::exchange(onceClosed_, {});
  OnAdShowFailed();
  waiting(false);
}

void NativeFullscreenController::Show(Action<bool> onClosed) {
  if (!_nativeFull || !_nativeFull->IsAdAvailable()) Load();
  // Queued before the platform is asked, so that a failure raised within that call reaches this
  // caller. With no ad held, it waits for a later showing.
  onceClosed_.Add(std::move(onClosed));
  if (!_nativeFull) return Load();
  _nativeFull->Show();
}

void NativeFullscreenController::Hide() {
  if (_nativeFull) _nativeFull->Hide();
}

void NativeFullscreenController::Destroy() {
  // The object stays held, with its listeners attached, until the next loaded ad replaces it.
  if (_nativeFull) _nativeFull->Destroy();
}

void NativeFullscreenController::StartCountdown() {
  if (_nativeFull) _nativeFull->StartCountdown();
}

}  // namespace Kivra::Extensions::NativeAds::Controllers

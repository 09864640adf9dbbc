/*
 * Simulates an immersive ad with one placeholder, built in the constructor and reused from then
 * on. A load sets the unit, stamps the label and reports success; Show activates the object and
 * arms a timer. When that fires, SetRefreshContent calls Refresh, which stamps the label and arms
 * the timer again, so the cycle runs until Hide or DestroyNativeFloating stops it. Nothing
 * rebuilds the placeholder, so after it is destroyed Show and Hide do nothing.
 */
#include "sdk/nativeads/editor/EditorNativeImmersiveClient.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "sdk/nativeads/editor/Placeholders.h"

namespace Kivra::Mediation::AdmobNative::Editor {

EditorNativeImmersiveClient::EditorNativeImmersiveClient(ImmersiveOptions options) : _options(std::move(options)) {
  Log::Info("Native Ads: Creating NativeImmersiveClient");
  _immersiveAdObject = InstantiatePlaceholder(IMMERSIVE_TEMPLATE);
  if (!_immersiveAdObject) return;

  _immersiveAdObject->SetName(_options.Template.empty() ? "NativeImmersiveAd"
                                                        : "NativeImmersiveAd_" + _options.Template);
  _adControl = _immersiveAdObject->Get<FakeAdControl>();
  _adControl->SetMainContent("Native Immersive Ad");
  _immersiveAdObject->SetActive(false);
  _immersiveAdObject->KeepAcrossScenes();
  _adControl->UpdatePosition(_options.PosX, _options.PosY, _options.Width, _options.Height);
}

void EditorNativeImmersiveClient::LoadAd(const std::string& adUnitId, const AdRequest&) {
  SetAdUnitId(adUnitId);
  events->OnAdLoaded();
}

void EditorNativeImmersiveClient::Refresh(const std::string& adUnitId, const AdRequest&) {
  SetAdUnitId(adUnitId);
  SetupRefresh();
}

void EditorNativeImmersiveClient::Show(const std::string& layout) {
  if (!_immersiveAdObject) return;
  _currentLayout = layout;
  _immersiveAdObject->SetActive(true);
  _isShowing = true;
  events->OnAdDidPresentFullScreenContent();
  events->OnAdOpened();
  SetupRefresh();
}

void EditorNativeImmersiveClient::Hide() {
  if (!_immersiveAdObject) return;
  _immersiveAdObject->SetActive(false);
  _isShowing = false;
  events->OnAdDidDismissFullScreenContent();
  events->OnAdClosed();
  CancelRefresh();
}

void EditorNativeImmersiveClient::UpdatePosition(int x, int y, int width, int height) {
  if (!_adControl) return;
  _adControl->UpdatePosition(x, y, width, height);
  events->OnViewUpdated();
}

void EditorNativeImmersiveClient::UpdatePositionAndShow(const std::string& layout, int x, int y, int width,
                                                        int height) {
  UpdatePosition(x, y, width, height);
  Show(layout);
  // Heads the label with the layout alone, until the next load or refresh puts layout and unit
  // back.
  StampLabel(layout);
}

void EditorNativeImmersiveClient::DestroyNativeFloating() {
  // The timer goes first, as its callback would arm the next round on a client that is being torn
  // down.
  CancelRefresh();
  if (_immersiveAdObject) Destroy(std::exchange(_immersiveAdObject, nullptr));
  _adControl = nullptr;
  _isShowing = false;
}

void EditorNativeImmersiveClient::SetAdUnitId(std::string adUnitId) {
  // The id is taken by value, since on a timed refresh the caller's argument refers to
  // _currentAdUnitId itself.
  _currentAdUnitId = std::move(adUnitId);
  // Layout "top" and unit "ca-app-pub-3940256099942544/2247696110" give "top-2247696110". Without
  // a slash rfind returns npos, npos + 1 is 0, and the whole id is kept.
  StampLabel(_currentLayout + "-" + _currentAdUnitId.substr(_currentAdUnitId.rfind('/') + 1));
}

void EditorNativeImmersiveClient::StampLabel(const std::string& heading) {
  if (_adControl) _adControl->SetMainContent(heading + "\n" + Fixed(Time::Now(), 2));
}

void EditorNativeImmersiveClient::SetupRefresh() {
  if (_options.RefreshInterval <= 0) return;
  // Show and Refresh both come here, so the earlier timer is stopped to leave just one running.
  CancelRefresh();
  // Cuts the interval to whole milliseconds: 1.2345 becomes 1234, and then 1.234 for the timer.
  const float wholeMilliseconds = std::trunc(_options.RefreshInterval * 1000);
  refreshTimer_ =
      Scheduler::AfterReal(wholeMilliseconds / 1000, {this, &EditorNativeImmersiveClient::SetRefreshContent});
}

void EditorNativeImmersiveClient::SetRefreshContent() {
  try {
    Log::Info("Native Ads: Setting refresh content");
    // Refresh arms the next round as its last step, so an exception before that ends the cycle
    // until the next Show or Refresh.
    Refresh(_currentAdUnitId, {});
  } catch (const std::exception&) {
    Log::Error("Native Ads: Refresh content failed");
  }
}

}  // namespace Kivra::Mediation::AdmobNative::Editor

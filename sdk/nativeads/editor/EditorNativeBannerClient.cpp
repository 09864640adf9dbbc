/*
 * Stands in for a banner ad with a scene placeholder. A load builds a fresh placeholder and swaps
 * it in for the earlier one; the show, hide and expand calls then act on it through _banner, and
 * raise nothing while that is null. Events are raised inside the calls themselves, so listeners
 * must be attached before LoadAd.
 */
#include "sdk/nativeads/editor/EditorNativeBannerClient.h"

#include "engine/platform/Log.h"
#include "sdk/nativeads/editor/Placeholders.h"

namespace Kivra::Mediation::AdmobNative::Editor {

void EditorNativeBannerClient::LoadAd(const std::string& adUnitId, const AdRequest&) {
  Log::Info("LoadAd {}", adUnitId);
  _currentAdUnitId = adUnitId;
  const Ref<SceneObject> view = InstantiatePlaceholder(BANNER_TEMPLATE);
  if (!view) return;

  // Only now that the new view exists, so a missing template leaves the earlier banner in place.
  // It must also precede the assignment to _banner, or it would destroy the new view.
  DestroyNativeBanner();
  view->KeepAcrossScenes();  // Like a view of the platform's: it is loaded on the splash and shown in the game.
  _banner = view->Get<FakeCollapsibleBanner>();
  _banner->SetOptions(_options);
  events->OnAdLoaded();
}

void EditorNativeBannerClient::Show() {
  Log::Info("Show {}", _banner ? _banner->Name() : "");
  if (!_banner) return;
  _banner->Show();
  events->OnAdDidPresentFullScreenContent();
  events->OnAdOpened();
}

void EditorNativeBannerClient::Show(bool isExpanded) {
  if (!_banner) return;
  SetExpanded(isExpanded);
  Show();
}

void EditorNativeBannerClient::Hide() {
  if (!_banner) return;
  _banner->Hide();
  events->OnAdDidDismissFullScreenContent();
  events->OnAdClosed();
}

void EditorNativeBannerClient::SetExpanded(bool expanded) {
  if (_banner) _banner->SetExpanded(expanded);
}

void EditorNativeBannerClient::DestroyNativeBanner() {
  if (_banner) Destroy(_banner->GetObject());
  _banner = nullptr;
}

}  // namespace Kivra::Mediation::AdmobNative::Editor

/*
 * Answers the banner interface from one placeholder object. LoadAd fills _banner, which the state
 * queries read, while _options outlives each view and is applied to the next. The queries need no
 * load first: without a banner the height is 0, and IsShow and IsExpanded are false.
 */
#pragma once

#include "sdk/nativeads/common/Clients.h"
#include "sdk/nativeads/editor/FakeAdControl.h"

namespace Kivra::Mediation::AdmobNative::Editor {

// A banner without an ad network: every load succeeds on the spot and puts up a placeholder.
class EditorNativeBannerClient : public INativeBannerClient {
 public:
  explicit EditorNativeBannerClient(BannerOptions options) : _options(std::move(options)) {}
  // The qualified name calls this class's own version, the one that virtual dispatch would reach
  // from here in any case.
  ~EditorNativeBannerClient() override { EditorNativeBannerClient::DestroyNativeBanner(); }

  void CreateNativeBanner() override {}
  void LoadAd(const std::string& adUnitId, const AdRequest& request) override;
  // The view is replaced, not updated, so an expanded banner comes back collapsed.
  void Refresh(const std::string& adUnitId, const AdRequest& request) override { LoadAd(adUnitId, request); }
  void Show() override;
  void Show(bool isExpanded) override;
  void Hide() override;
  void SetExpanded(bool expanded) override;
  void DestroyNativeBanner() override;

  // True for whatever id, even before a load; it is Show that checks for a banner.
  bool IsAdAvailable(const std::string&) const override { return true; }
  bool IsReady() const override { return true; }
  bool IsShow() const override { return static_cast<bool>(_banner); }  // Also while it is hidden.
  bool IsExpanded() const override { return _banner && _banner->IsExpanded(); }
  int GetBannerHeight() const override { return _banner ? _banner->GetHeight() : 0; }
  std::string GetAdUnitID() const override { return _currentAdUnitId; }
  std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const override { return nullptr; }

  // The placeholder has no buttons and one place.
  void SetCloseButtonEnabled(bool) override {}
  bool GetCloseButtonState() const override { return false; }
  void UseFakeCollapseButton(bool) {}
  bool CanUseFakeCollapseButton() const { return false; }
  void UpdatePosition(const std::string&) override {}

 private:
  Ref<FakeCollapsibleBanner> _banner;
  std::string _currentAdUnitId;
  BannerOptions _options;
};

}  // namespace Kivra::Mediation::AdmobNative::Editor

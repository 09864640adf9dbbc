/*
 * Implements the two-id banner as direct calls on a Java object that the constructor creates. Both
 * ids are loaded together, and showing, hiding and expanding act on the banner as a whole, with no
 * id to pick one ad. The state queries read from Java each time.
 */
#pragma once

#include "sdk/nativeads/android/BaseClient.h"

namespace Kivra::Mediation::AdmobNative::Android {

// The two-id banner over its Java counterpart.
class NativeMultiIdBannerClient : public INativeMultiIdBannerClient, private BaseClient {
 public:
  // Java looks these names up at run time, so they have to follow any rename or move of the bridge
  // classes.
  static constexpr const char* ConfigClassName = "nativeads.bridge.NativeMultiIdBannerConfig";
  static constexpr const char* BannerClassName = "nativeads.bridge.NativeMultiIdBanner";

  explicit NativeMultiIdBannerClient(const MultiIdBannerOptions& options);

  void CreateNativeBannerDouble() override;
  void LoadAds(const std::string& adUnitId1, const std::string& adUnitId2, const AdRequest& request) override;
  // Passes no ids, so the choice of what to refresh is left to the Java object.
  void Refresh(const AdRequest& request) override;
  void Show() override { _nativeAd->Call("show"); }
  void Show(bool isExpanded) override { _nativeAd->Call("show", isExpanded); }
  void Hide() override { _nativeAd->Call("hide"); }
  void DestroyNativeBanner() override { _nativeAd->Call("destroy"); }
  // The Java setter is `setExpand`, where the one-id banner has `setExpanded`; the names are not
  // interchangeable between the two.
  void SetExpand(bool value) override { _nativeAd->Call("setExpand", value); }
  void SetCloseButtonVisible(bool value) override { _nativeAd->Call("setCloseButtonVisible", value); }
  void UseFakeCollapseButton(bool isUse) override { _nativeAd->Call("useFakeCollapseButton", isUse); }
  void UseMultipleExpanded(bool isUse) override { _nativeAd->Call("useMultipleExpanded", isUse); }
  void UpdatePosition(const std::string& gravity) override { _nativeAd->Call("updatePosition", gravity); }

  bool IsReady() const override { return _nativeAd->Call<bool>("isReady"); }
  bool IsVisible() const override { return _nativeAd->Call<bool>("isVisible"); }
  bool IsExpanded() const override { return _nativeAd->Call<bool>("isExpanded"); }
  bool IsCloseButtonVisible() const override { return _nativeAd->Call<bool>("isCloseButtonVisible"); }
  bool CanUseFakeCollapseButton() const override { return _nativeAd->Call<bool>("canUseFakeCollapseButton"); }
};

}  // namespace Kivra::Mediation::AdmobNative::Android

/*
 * Implements the banner interface as a thin layer over a Java object, turning commands and state
 * queries into calls by Java method name. Loading, logging and response info come from the
 * privately inherited `BaseClient`. Shown and expanded states are not cached here, so those
 * queries ask Java each time.
 */
#pragma once

#include "sdk/nativeads/android/BaseClient.h"

namespace Kivra::Mediation::AdmobNative::Android {

// The one-id banner over its Java counterpart.
class NativeBannerClient : public INativeBannerClient, private BaseClient {
 public:
  // Both classes are looked up by name at run time, so renaming one in Java breaks construction
  // without a compile error here.
  static constexpr const char* BannerOptionsClassName = "nativeads.bridge.BannerOption";
  static constexpr const char* BannerClassName = "nativeads.bridge.NativeBannerAd";

  // `BaseClient` can be given `events` because the interface that carries it is listed first and
  // so is constructed first.
  explicit NativeBannerClient(const BannerOptions& options);
  NativeBannerClient(const std::string& position, int width, int height, bool isCollapsible,
                     const std::string& templateName, int adChoicePosition);

  // Only logs, since the constructor has already made the Java ad.
  void CreateNativeBanner() override { Say("CreateNativeBanner called."); }
  void LoadAd(const std::string& adUnitId, const AdRequest& request) override { RequestAd(adUnitId, request); }
  void Refresh(const std::string& adUnitId, const AdRequest& request) override;
  // Sends no expanded state, so the Java class needs a `show` without arguments beside the one
  // that takes a flag.
  void Show() override { SayAndCall("Showing native ad.", "show"); }
  void Show(bool isExpanded) override;
  void Hide() override { SayAndCall("Hiding native ad.", "hide"); }
  void DestroyNativeBanner() override { SayAndCall("Destroying native ad.", "destroy"); }
  void SetExpanded(bool expanded) override { _nativeAd->Call("setExpanded", expanded); }
  void SetCloseButtonEnabled(bool enabled) override { _nativeAd->Call("setCloseButtonVisible", enabled); }
  void UpdatePosition(const std::string& gravity) override { _nativeAd->Call("updatePosition", gravity); }

  bool IsAdAvailable(const std::string& id) const override { return _nativeAd->Call<bool>("isAdAvailable", id); }
  bool IsReady() const override { return _nativeAd->Call<bool>("isReady"); }
  bool IsShow() const override { return _nativeAd->Call<bool>("isShow"); }
  bool IsExpanded() const override { return _nativeAd->Call<bool>("getExpanded"); }
  bool GetCloseButtonState() const override { return _nativeAd->Call<bool>("isCloseButtonVisible"); }
  int GetBannerHeight() const override;
  std::string GetAdUnitID() const override { return _nativeAd->Call<std::string>("getAdUnitId"); }
  std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const override { return MakeResponseInfoClient(); }
};

}  // namespace Kivra::Mediation::AdmobNative::Android

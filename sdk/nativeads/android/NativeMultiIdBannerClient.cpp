/*
 * Builds a Java banner that works with two ad unit ids and sends it their load and refresh
 * requests. The settings travel in a Java config object that has to be complete before the ad is
 * made from it.
 */
#include "sdk/nativeads/android/NativeMultiIdBannerClient.h"

#include "engine/platform/Log.h"

namespace Kivra::Mediation::AdmobNative::Android {

NativeMultiIdBannerClient::NativeMultiIdBannerClient(const MultiIdBannerOptions& options)
    : BaseClient(Format::MultiIdBanner, events) {
  // The order must match the Java constructor, which takes no width or collapsible flag, unlike
  // the one-id banner.
  const JavaRef config = JavaBridge::Current().New(
      ConfigClassName, {options.Position, options.Height, options.Template, options.AdChoicePosition});
  ApplyCollapseSettings(*config, options.DelayCollapseButton, options.PressCollapseHideAd);
  CreateJavaAd(BannerClassName, {config});
}

void NativeMultiIdBannerClient::CreateNativeBannerDouble() {
  Log::Info("NativeBannerDoubleClient: CreateNativeBanner called.");
}

void NativeMultiIdBannerClient::LoadAds(const std::string& adUnitId1, const std::string& adUnitId2,
                                        const AdRequest& request) {
  // Bypasses `RequestAd`, which takes a single id; one request object serves both ids.
  _nativeAd->Call("loadAds", adUnitId1, adUnitId2, Utils::GetAdRequestJavaObject(request));
}

void NativeMultiIdBannerClient::Refresh(const AdRequest& request) {
  _nativeAd->Call("refreshAds", Utils::GetAdRequestJavaObject(request));
}

}  // namespace Kivra::Mediation::AdmobNative::Android

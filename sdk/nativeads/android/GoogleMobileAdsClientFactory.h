/*
 * Declares the Android side of the client factory, which makes a client for each ad format and
 * gives access to the one for the library as a whole. Results come back as shared pointers to
 * interfaces, so callers depend on no Java-facing type.
 */
#pragma once

#include "sdk/nativeads/common/Clients.h"

namespace Kivra::Mediation::AdmobNative::Android {

// Makes the clients over the Java ad library. Every operation throws off Android.
class GoogleMobileAdsClientFactory : public IClientFactory {
 public:
  std::shared_ptr<INativeFullClient> BuildNativeFullClient() override;
  std::shared_ptr<INativeBannerClient> BuildNativeBannerClient(const BannerOptions& options) override;
  // Takes loose values; unlike `BannerOptions`, it has no room for the collapse button delay or
  // the hide-on-press setting.
  std::shared_ptr<INativeBannerClient> BuildNativeBannerClient(const std::string& position, int width, int height,
                                                               bool isCollapsible, const std::string& templateName,
                                                               int adChoicePosition) override;
  std::shared_ptr<INativeMultiIdBannerClient> BuildNativeMultiIdBannerClient(
      const MultiIdBannerOptions& options) override;
  std::shared_ptr<INativeImmersiveClient> BuildNativeImmersiveClient(const ImmersiveOptions& options) override;
  std::shared_ptr<IMobileAdsClient> MobileAdsInstance() override;
};

}  // namespace Kivra::Mediation::AdmobNative::Android

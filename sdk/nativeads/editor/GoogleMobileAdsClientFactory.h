/*
 * Hands out ad clients behind the common interfaces, so that callers can work with placeholders in
 * place of ads. Whether a missing format shows as an exception or as null depends on the call.
 */
#pragma once

#include "sdk/nativeads/common/Clients.h"

namespace Kivra::Mediation::AdmobNative::Editor {

// Makes the substitute clients that run off the device. Only the banner and the immersive ad have one.
class GoogleMobileAdsClientFactory : public IClientFactory {
 public:
  // Throws, so a caller must keep away from this format here or catch the error.
  std::shared_ptr<INativeFullClient> BuildNativeFullClient() override;
  std::shared_ptr<INativeBannerClient> BuildNativeBannerClient(const BannerOptions& options) override;
  std::shared_ptr<INativeBannerClient> BuildNativeBannerClient(const std::string& position, int width, int height,
                                                               bool isCollapsible, const std::string& templateName,
                                                               int adChoicePosition) override;
  // Returns null without throwing, so the result must be checked before use.
  std::shared_ptr<INativeMultiIdBannerClient> BuildNativeMultiIdBannerClient(
      const MultiIdBannerOptions& options) override;
  std::shared_ptr<INativeImmersiveClient> BuildNativeImmersiveClient(const ImmersiveOptions& options) override;
  std::shared_ptr<IMobileAdsClient> MobileAdsInstance() override;
};

}  // namespace Kivra::Mediation::AdmobNative::Editor

/*
 * Builds the banner and immersive substitutes, and answers for the formats without one in two
 * ways: the full-screen and mobile-ads calls throw, the multi-id banner yields null. Both banner
 * overloads end in the same client constructor. Each successful call makes a new client that holds
 * its own copy of the options.
 */
#include "sdk/nativeads/editor/GoogleMobileAdsClientFactory.h"

#include "sdk/nativeads/editor/EditorNativeBannerClient.h"
#include "sdk/nativeads/editor/EditorNativeImmersiveClient.h"

namespace Kivra::Mediation::AdmobNative::Editor {

using Factory = GoogleMobileAdsClientFactory;

std::shared_ptr<INativeFullClient> Factory::BuildNativeFullClient() { throw NotImplementedError(); }

std::shared_ptr<INativeBannerClient> Factory::BuildNativeBannerClient(const BannerOptions& options) {
  return std::make_shared<EditorNativeBannerClient>(options);
}

std::shared_ptr<INativeBannerClient> Factory::BuildNativeBannerClient(const std::string& position, int width,
                                                                      int height, bool isCollapsible,
                                                                      const std::string& templateName,
                                                                      int adChoicePosition) {
  // The values are matched to BannerOptions by position, so a change in the order of its fields
  // must be followed here.
  return BuildNativeBannerClient({position, width, height, isCollapsible, templateName, adChoicePosition});
}

std::shared_ptr<INativeMultiIdBannerClient> Factory::BuildNativeMultiIdBannerClient(const MultiIdBannerOptions&) {
  return nullptr;
}

std::shared_ptr<INativeImmersiveClient> Factory::BuildNativeImmersiveClient(const ImmersiveOptions& options) {
  // The client builds its placeholder while it is constructed, so the template must be registered
  // before this call.
  return std::make_shared<EditorNativeImmersiveClient>(options);
}

std::shared_ptr<IMobileAdsClient> Factory::MobileAdsInstance() { throw NotImplementedError(); }

}  // namespace Kivra::Mediation::AdmobNative::Editor

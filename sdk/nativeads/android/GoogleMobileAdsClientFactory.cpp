/*
 * Builds the Android clients and returns them as the interfaces that callers work with. Each
 * method checks the platform before it touches a client, so on any other system the caller gets an
 * exception and no half-made object. The clients are shared pointers, and the factory keeps none
 * of them.
 */
#include "sdk/nativeads/android/GoogleMobileAdsClientFactory.h"

#include "engine/platform/Device.h"
#include "sdk/nativeads/android/MobileAdsClient.h"
#include "sdk/nativeads/android/NativeBannerClient.h"
#include "sdk/nativeads/android/NativeFullClient.h"
#include "sdk/nativeads/android/NativeImmersiveClient.h"
#include "sdk/nativeads/android/NativeMultiIdBannerClient.h"

namespace Kivra::Mediation::AdmobNative::Android {
namespace {

using Factory = GoogleMobileAdsClientFactory;

// The name is passed in because `__func__` must be written in the calling method to name it:
// `BuildNativeFullClient` gives "Called BuildNativeFullClient on non-Android runtime".
void RequireAndroid(const std::string& operation) {
  if (Device::Current().platform != Platform::Android) {
    throw std::logic_error("Called " + operation + " on non-Android runtime");
  }
}

}  // namespace

std::shared_ptr<INativeFullClient> Factory::BuildNativeFullClient() {
  RequireAndroid(__func__);
  return std::make_shared<NativeFullClient>();
}

std::shared_ptr<INativeBannerClient> Factory::BuildNativeBannerClient(const BannerOptions& options) {
  RequireAndroid(__func__);
  return std::make_shared<NativeBannerClient>(options);
}

std::shared_ptr<INativeBannerClient> Factory::BuildNativeBannerClient(const std::string& position, int width,
                                                                      int height, bool isCollapsible,
                                                                      const std::string& templateName,
                                                                      int adChoicePosition) {
  // Both banner overloads have the same `__func__`, so the message does not tell which one was
  // called.
  RequireAndroid(__func__);
  return std::make_shared<NativeBannerClient>(position, width, height, isCollapsible, templateName, adChoicePosition);
}

std::shared_ptr<INativeMultiIdBannerClient> Factory::BuildNativeMultiIdBannerClient(
    const MultiIdBannerOptions& options) {
  RequireAndroid(__func__);
  return std::make_shared<NativeMultiIdBannerClient>(options);
}

std::shared_ptr<INativeImmersiveClient> Factory::BuildNativeImmersiveClient(const ImmersiveOptions& options) {
  RequireAndroid(__func__);
  return std::make_shared<NativeImmersiveClient>(options);
}

std::shared_ptr<IMobileAdsClient> Factory::MobileAdsInstance() {
  RequireAndroid(__func__);
  // Unlike the build methods, this constructs nothing itself but passes on what `MobileAdsClient`
  // hands out.
  return MobileAdsClient::Instance();
}

}  // namespace Kivra::Mediation::AdmobNative::Android

/*
 * Registers a test device, gives the ads manager its sample units and banner options, and then
 * starts the first banner load.
 */
#include "sdk/nativeads/legacy/CompatAdmobDemo.h"

namespace Kivra {
namespace {

constexpr const char* TEST_DEVICE_ID = "0123456789ABCDEF0123456789ABCDEF";
constexpr const char* SAMPLE_AD_UNIT_ID = "ca-app-pub-3940256099942544/2247696110";

}  // namespace

void CompatAdmobDemo::OnCreate() {
  Services::RequestConfiguration::Current() = {.TestDeviceIds = {TEST_DEVICE_ID}};

  _compatAdsManager->SetNativeBannerIds({SAMPLE_AD_UNIT_ID, SAMPLE_AD_UNIT_ID});
  _compatAdsManager->UseNativeBannerMultiIds(false, false);
  _compatAdsManager->NativeBannerOptions.Position = Mediation::AdmobNative::NativeBanner::Position::Left;
  _compatAdsManager->NativeBannerOptions.IsCollapsible = true;
  _compatAdsManager->SetNativeBannerTimeInterval(5);
  // The ids and options are set first because this call reads them; without ids it would return
  // without loading.
  _compatAdsManager->LoadNativeBanner(true);
  _compatAdsManager->SetFullScreenIds({SAMPLE_AD_UNIT_ID});
}

}  // namespace Kivra

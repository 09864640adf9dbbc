/*
 * Connects the AdMob entries of the configuration with the adapter classes that serve them.
 * RegisterFactory puts one shared factory into the registry, and CreateAndRegisterAdapters later
 * walks the entries of this network and pairs an adapter class with the control of its format. The
 * testing flag travels with the walk, so the adapters of one call agree on it.
 */
#include "sdk/mediation-admob/AdmobAdapterFactory.h"

#include "sdk/mediation-admob/AdmobBannerAdapter.h"
#include "sdk/mediation-admob/AdmobFullscreenAdapters.h"
#include "sdk/mediation-admob/AdmobNativeBannerAdapter.h"
#include "sdk/mediation/adapters/AdapterFactoryRegistry.h"
#include "sdk/mediation/adapters/UnitWalk.h"
#include "sdk/mediation/controls/AppOpenControl.h"
#include "sdk/mediation/controls/BannerControl.h"
#include "sdk/mediation/controls/InterstitialControl.h"
#include "sdk/mediation/controls/NativeFullscreenControl.h"
#include "sdk/mediation/controls/RewardControl.h"

namespace Kivra::Mediation {

void AdmobAdapterFactory::RegisterFactory() {
  AdapterFactoryRegistry::RegisterFactory(std::make_shared<AdmobAdapterFactory>());
  DefaultLog.Info("[AdMob] Factory registered");
}

void AdmobAdapterFactory::CreateAndRegisterAdapters(bool enableTesting) {
  DefaultLog.Info("[AdMob] Creating adapters");
  const UnitWalk walk{MediationType(), enableTesting};
  // Banner entries cover more than one kind of ad, so the adapter class is chosen per entry; an
  // entry of another type gets no adapter here.
  walk.Each<BannerConfigSDK>([&](const std::shared_ptr<BannerSettings>& entry, int position) {
    const BannerType type = entry->BannerType;
    if (type == BannerType::banner) walk.Add<AdmobBannerAdapter, BannerControl>(entry, 0);  // Last in its group.
    if (type == BannerType::native_banner) walk.Add<AdmobNativeBannerAdapter, BannerControl>(entry, position);
  });
  walk.AddAll<InterstitialConfigSDK, AdmobInterstitialAdapter, InterstitialControl>();
  walk.AddAll<RewardedVideoConfigSDK, AdmobRewardedAdapter, RewardControl>();
  walk.AddAll<AppOpenConfigSDK, AdmobAppOpenAdapter, AppOpenControl>();
  walk.AddAll<NativeFullScreenConfigSDK, AdmobNativeFullscreenAdapter, NativeFullscreenControl>();
}

}  // namespace Kivra::Mediation

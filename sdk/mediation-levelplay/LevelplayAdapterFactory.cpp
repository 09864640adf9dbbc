/*
 * Registers a factory for the LevelPlay network and, when the ad manager asks, turns the
 * configured units into adapters attached to their format's control. Registration must happen
 * before the manager goes through the factories, or this network gets no adapters. Interstitial
 * and rewarded entries map to one adapter class each, while banner entries are sorted by type.
 */
#include "sdk/mediation-levelplay/LevelplayAdapterFactory.h"

#include "sdk/mediation-levelplay/IronSourceBannerAdapters.h"
#include "sdk/mediation-levelplay/IronSourceFullscreenAdapters.h"
#include "sdk/mediation/adapters/AdapterFactoryRegistry.h"
#include "sdk/mediation/adapters/UnitWalk.h"
#include "sdk/mediation/controls/BannerControl.h"
#include "sdk/mediation/controls/InterstitialControl.h"
#include "sdk/mediation/controls/RewardControl.h"

namespace Kivra::Mediation {

void LevelplayAdapterFactory::RegisterFactory() {
  AdapterFactoryRegistry::RegisterFactory(std::make_shared<LevelplayAdapterFactory>());
  DefaultLog.Info("[Levelplay] Factory registered");
}

void LevelplayAdapterFactory::CreateAndRegisterAdapters(bool enableTesting) {
  DefaultLog.Info("[Levelplay] Creating adapters");
  const UnitWalk walk{MediationType(), enableTesting};
  walk.Each<BannerConfigSDK>([&](const std::shared_ptr<BannerSettings>& entry, int position) {
    // Banner and rectangle entries share one section and one control, so the entry's own type
    // picks the adapter. An entry of another type gets none here.
    if (entry->BannerType == BannerType::banner) walk.Add<IronSourceBannerAdapter, BannerControl>(entry, position);
    if (entry->BannerType == BannerType::mrec) walk.Add<IronSourceMRECBannerAdapter, BannerControl>(entry, position);
  });
  walk.AddAll<InterstitialConfigSDK, IronSourceInterstitialAdapter, InterstitialControl>();
  walk.AddAll<RewardedVideoConfigSDK, IronSourceRewardedAdapter, RewardControl>();
}

}  // namespace Kivra::Mediation

#pragma once

#include "sdk/analytics-platform/remote/RemoteConfig.h"
#include "sdk/mediation/settings/AdTypesSetting.h"

// The remote sections of the ad formats. Times are in seconds.
namespace Kivra::Remote {

// What the sections of the full-screen formats share.
struct FullscreenSection {
  bool CanShow = true;
  std::vector<Mediation::FullScreenSettings> Units;
  Mediation::EWayToLoadAds WayToLoadAds = Mediation::EWayToLoadAds::OnlyOne;
  int RetryCount = 3;  // Failed loads in a row before a unit gives up.
};
BOOST_DESCRIBE_STRUCT(FullscreenSection, (), (CanShow, Units, WayToLoadAds, RetryCount))

struct AppOpenConfigSDK : RemoteConfig<AppOpenConfigSDK>, FullscreenSection {
  bool UseAppOpen = true;
  bool UseAppResume = true;
  float IntervalTime = 20;
};
BOOST_DESCRIBE_STRUCT(AppOpenConfigSDK, (FullscreenSection), (UseAppOpen, UseAppResume, IntervalTime))

struct InterstitialConfigSDK : RemoteConfig<InterstitialConfigSDK>, FullscreenSection {};
BOOST_DESCRIBE_STRUCT(InterstitialConfigSDK, (FullscreenSection), ())

struct RewardedVideoConfigSDK : RemoteConfig<RewardedVideoConfigSDK>, FullscreenSection {
  float IntervalTime = 1;
};
BOOST_DESCRIBE_STRUCT(RewardedVideoConfigSDK, (FullscreenSection), (IntervalTime))

struct NativeFullScreenConfigSDK : RemoteConfig<NativeFullScreenConfigSDK>, FullscreenSection {
  int AfterInterstitialIntervalTime = 1;  // A count: interstitials from one follow-up to the next.
  int AfterRewardedIntervalTime = 0;
  float IntervalTime = 10;
  std::vector<int> ListDayOfWeekCanShow{2, 3, 4, 5, 6, 7, 8};  // Monday is 2, Sunday 8.
};
BOOST_DESCRIBE_STRUCT(NativeFullScreenConfigSDK, (FullscreenSection),
                      (AfterInterstitialIntervalTime, AfterRewardedIntervalTime, IntervalTime, ListDayOfWeekCanShow))

struct BannerConfigSDK : RemoteConfig<BannerConfigSDK> {
  bool CanShow = true;
  std::vector<Mediation::BannerSettings> Units;
  int MaxLoadFailedCount = 3;  // Failures before a banner request falls back.
};
BOOST_DESCRIBE_STRUCT(BannerConfigSDK, (), (CanShow, Units, MaxLoadFailedCount))

struct BannerControlIngameConfigSDK : RemoteConfig<BannerControlIngameConfigSDK> {
  bool CanShowNativeBanner = true;
};
BOOST_DESCRIBE_STRUCT(BannerControlIngameConfigSDK, (), (CanShowNativeBanner))

struct NativeImmersiveConfigSDK : RemoteConfig<NativeImmersiveConfigSDK> {
  bool CanShow = true;
  std::vector<Mediation::NativeImmersiveSettings> Units;
  float IntervalTime = 1;  // Between two refreshes.
  Mediation::EWayToLoadAds WayToLoadAds = Mediation::EWayToLoadAds::OnlyOne;
  int RetryCount = 3;
};
BOOST_DESCRIBE_STRUCT(NativeImmersiveConfigSDK, (), (CanShow, Units, IntervalTime, WayToLoadAds, RetryCount))

// The order in which a network that has just started loads its first ads.
struct LoadAdsConfigSDK : RemoteConfig<LoadAdsConfigSDK> {
  std::vector<AdTypes> LoadPriority{
      AdTypes::app_open, AdTypes::banner,       AdTypes::native_banner, AdTypes::collapsible,
      AdTypes::mrec,     AdTypes::interstitial, AdTypes::rewarded,      AdTypes::native_fullscreen};
};
BOOST_DESCRIBE_STRUCT(LoadAdsConfigSDK, (), (LoadPriority))

struct LoadingAdConfigSDK : RemoteConfig<LoadingAdConfigSDK> {
  float ShowLoadingTime = 0.5f;  // How long the overlay announces an interstitial.
};
BOOST_DESCRIBE_STRUCT(LoadingAdConfigSDK, (), (ShowLoadingTime))

struct LoadAdsInfoSDK {
  MediationType NetworkType = MediationType::admob;
  AdTypes AdType = AdTypes::none;
  std::string IdName;
};
BOOST_DESCRIBE_STRUCT(LoadAdsInfoSDK, (), (NetworkType, AdType, IdName))

}  // namespace Kivra::Remote

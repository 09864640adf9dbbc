#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "sdk/mediation/Mediation.h"

// The entries of the ad sections' `Units` lists. Each becomes one adapter, filed under its `Group`.
namespace Kivra::Mediation {

BOOST_DEFINE_ENUM_CLASS(BannerType, banner, native_banner, mrec)
BOOST_DEFINE_ENUM_CLASS(BannerLayout, Default, Compact, Center)
BOOST_DEFINE_ENUM_CLASS(EWayToLoadAds, OnlyOne, Waterfall, AllAndCompare, AllAndCached)

struct AdTypesSetting {
  MediationType Mediation = MediationType::admob;
  std::vector<std::string> Keys;  // The network's unit ids.
  bool LoadOnStart = true;
  std::string Group;
};
BOOST_DESCRIBE_STRUCT(AdTypesSetting, (), (Mediation, Keys, LoadOnStart, Group))

struct BannerSettings : AdTypesSetting {
  AdPositionSDK Position = AdPositionSDK::Bottom;
  Kivra::Mediation::BannerType BannerType = Kivra::Mediation::BannerType::banner;
  bool IsAdaptive = false;
  bool IsCollapsible = false;
  bool IsAdjustSizeForTablet = true;
  bool IsBackgroundTransparent = true;
  int Width = -1;  // The size and the layout are for native banners.
  int Height = -1;
  BannerLayout Layout = BannerLayout::Default;
  bool ManualRefresh = false;
  float RefreshTime = 0;  // Real seconds.
};
BOOST_DESCRIBE_STRUCT(BannerSettings, (AdTypesSetting),
                      (Position, BannerType, IsAdaptive, IsCollapsible, IsAdjustSizeForTablet, IsBackgroundTransparent,
                       Width, Height, Layout, ManualRefresh, RefreshTime))

struct FullScreenSettings : AdTypesSetting {
  int TimeInterval = 15;  // Seconds between two interstitials of the group.
};
BOOST_DESCRIBE_STRUCT(FullScreenSettings, (AdTypesSetting), (TimeInterval))

using InterstitialSettings = FullScreenSettings;
using RewardedSettings = FullScreenSettings;
using AppOpenSettings = FullScreenSettings;
using NativeFullScreenSettings = FullScreenSettings;
using NativeSettings = FullScreenSettings;
using NativeImmersiveSettings = AdTypesSetting;

}  // namespace Kivra::Mediation

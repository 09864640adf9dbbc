#pragma once

#include "game/Game.h"
#include "sdk/analytics-platform/remote/RemoteConfig.h"

namespace Kettlemoor {

// The native-ad switches of the game screen.
struct GamePlayRemoteConfig : RemoteConfig<GamePlayRemoteConfig> {
  bool isAllowShowNativeAd = true;  // Otherwise the normal banner shows.
  bool isExpandNativeAd = false;
  bool isExpandNativeAdVer104upper = false;  // For the banner that comes back when a popup closes.
  float timeTurnOffNativeCollapse = 5;       // Seconds until an expanded banner collapses.
};
BOOST_DESCRIBE_STRUCT(GamePlayRemoteConfig, (),
                      (isAllowShowNativeAd, isExpandNativeAd, isExpandNativeAdVer104upper, timeTurnOffNativeCollapse))

}  // namespace Kettlemoor

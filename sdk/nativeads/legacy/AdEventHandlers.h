#pragma once

#include <string>

#include "engine/core/Action.h"
#include "sdk/nativeads/NativeAds.h"
#include "services/ads/AdValue.h"

namespace Kivra::Extensions::NativeAds::Handlers {

// A set of ad callbacks to pass around; any may be empty.
struct AdEventHandlers {
  Action<> OnAdLoaded;
  Action<const std::string&> OnAdLoadFailed;
  Action<> OnAdOpened;
  Action<> OnAdClosed;
  Action<const AdValue&> OnAdPaid;
  Action<> OnAdClicked;
};

}  // namespace Kivra::Extensions::NativeAds::Handlers

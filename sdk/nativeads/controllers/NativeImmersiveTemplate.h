/*
 * Names the layouts that a view can carry in its `layout` string. The controller hands that string
 * to the platform unchanged when it places the ad, and neither it nor the view checks it against
 * this list, so a misspelt name isn't caught there.
 */
#pragma once

#include "sdk/nativeads/common/Options.h"

namespace Kivra::Mediation::NativeAds::Controllers {

// The layouts in which the platform can draw an immersive ad.
struct NativeImmersiveTemplate {
  static constexpr const char* Default = "";
  static constexpr const char* Small = "small";
  static constexpr const char* Large = "large";
  static constexpr const char* XLarge = "xlarge";
  static constexpr const char* W300 = "w300";
  static constexpr const char* W600 = "w600";
  static constexpr const char* H216 = "h216";
  static constexpr const char* H256 = "h256";
  static constexpr const char* H464 = "h464";
  static constexpr const char* H640 = "h640";
};

using NativeImmersiveConfig = ImmersiveOptions;

}  // namespace Kivra::Mediation::NativeAds::Controllers

#pragma once

#include "sdk/nativeads/NativeAds.h"

namespace Kivra::NativeAdsStartUp {

// For the program's early start-up hook: sends ad events to the main thread and registers the placeholder views.
void Early();

}  // namespace Kivra::NativeAdsStartUp

#pragma once

#include "sdk/nativeads/NativeAds.h"

namespace Kivra::Extensions::NativeAds {

// For the program's early start-up hook: sends ad events to the main thread and registers the placeholder views.
void StartNativeAds();

}  // namespace Kivra::Extensions::NativeAds

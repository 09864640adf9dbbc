#pragma once

#include "sdk/core/Kivra.h"

namespace Services {}

// The package's prelude: its namespaces see the ad network's types and the native-ad API without a prefix.
namespace Kivra::Mediation::AdmobNative {
namespace Api {}
using namespace Services;
using namespace Api;
}  // namespace Kivra::Mediation::AdmobNative

namespace Kivra::Extensions::NativeAds {
using namespace Mediation::AdmobNative;
}

namespace Kivra::Mediation::NativeAds {
using namespace Extensions::NativeAds;
}

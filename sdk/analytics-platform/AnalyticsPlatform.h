#pragma once

#include <boost/describe/enum.hpp>

#include "sdk/core/Kivra.h"

// What the whole package shares. Inside `Kivra`, its three namespaces need no prefix.
namespace Kivra {

namespace Analytics {}
namespace Remote {}

namespace AnalyticsPlatform {

BOOST_DEFINE_ENUM_CLASS(EAnalyticsPlatform, Dummy, Firebase, AppMetrica)

}  // namespace AnalyticsPlatform

using namespace Analytics;
using namespace AnalyticsPlatform;
using namespace Remote;

}  // namespace Kivra

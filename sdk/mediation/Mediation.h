#pragma once

#include "sdk/core/AdEnums.h"
#include "sdk/core/Kivra.h"

namespace Services {}

// The package's prelude: its code sees the remote sections and the ad networks without a prefix.
namespace Kivra {

namespace Remote {}

namespace Mediation {
using namespace Remote;
using namespace Services;
}  // namespace Mediation

}  // namespace Kivra

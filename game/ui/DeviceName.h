#pragma once

#include <string>

#include "game/Game.h"
#include "sdk/uisystem/CanvasFollowDevice.h"

namespace Kettlemoor {

inline constexpr const char* UNKNOWN_DEVICE = "Unknown Device";

// The name of the table's first device whose height / width is within 0.02 of this screen's. The table may be absent.
std::string DeviceNameFor(Ref<CanvasFollowDevice> table, float width, float height);

}  // namespace Kettlemoor

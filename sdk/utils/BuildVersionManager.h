#pragma once

#include <string>

#include "sdk/core/Kivra.h"

namespace Kivra::BuildVersionManager {

// "v1.2.0 (37)". The build code is 0, with an error line, when it cannot be read.
std::string Version();

// The build code alone, without a log line. Throws `JavaError`.
int ReadVersionCode();

}  // namespace Kivra::BuildVersionManager

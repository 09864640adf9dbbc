#pragma once

#include <string>

#include "sdk/core/Kivra.h"

namespace Kivra::DeviceTypeChecker {

bool IsTablet();
bool IsPhone();
bool IsTabletAndroid();  // By the smallest screen width; false, with an error line, when that cannot be read.
bool IsTabletIOS();      // By the model's name, or else the screen's shape.

std::string GetDeviceType();  // "Tablet" or "Phone"
std::string GetDetailedDeviceInfo();

}  // namespace Kivra::DeviceTypeChecker

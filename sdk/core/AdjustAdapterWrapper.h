#pragma once

#include <string>

#include "sdk/core/Kivra.h"

// Hands the app instance id from analytics to ad mediation, so that neither knows the other.
namespace Kivra::Core::AdjustAdapterWrapper {

// Empty until the attribution sink has heard it from the analytics platform.
const std::string& FirebaseAppInstanceId();
void SetFirebaseAppInstanceId(std::string id);

}  // namespace Kivra::Core::AdjustAdapterWrapper

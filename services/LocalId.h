#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/platform/Device.h"

namespace Services {

// An id that a service would issue: stable for this installation, and different for each purpose.
inline std::string LocalId(const std::string& purpose) {
  return fmt::format("local-{:016x}", std::hash<std::string>{}(purpose + Engine::Device::Current().uniqueId));
}

}  // namespace Services

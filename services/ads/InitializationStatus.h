#pragma once

#include <map>
#include <string>

namespace Services {

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
  AdapterState InitializationState = AdapterState::NotReady;
  std::string Description;
};

// How the ad network's start went for each of its mediation adapters, by name.
struct InitializationStatus {
  std::map<std::string, AdapterStatus> adapters;

  const std::map<std::string, AdapterStatus>& getAdapterStatusMap() const { return adapters; }
};

}  // namespace Services

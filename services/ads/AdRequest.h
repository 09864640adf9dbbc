#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Services {

using AdExtras = std::map<std::string, std::string>;

// Extras meant for one mediated network.
struct MediationExtras {
  AdExtras Extras;
  std::string AndroidMediationExtraBuilderClassName;
};

// What a load asks the ad network for.
struct AdRequest {
  static constexpr const char* Version = "1.0.0";

  std::set<std::string> Keywords;
  AdExtras Extras;
  std::vector<Services::MediationExtras> MediationExtras;
};

// Settings that hold for every request of the run.
struct RequestConfiguration {
  static RequestConfiguration& Current();

  std::vector<std::string> TestDeviceIds;
};

}  // namespace Services

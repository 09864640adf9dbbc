#pragma once

#include <string>
#include <vector>

#include "sdk/analytics-platform/remote/RemoteConfig.h"

namespace Kivra::Remote {

// Which devices are debug devices. On all others the log goes off when the fetch ends.
struct DebugConfigSDK : RemoteConfig<DebugConfigSDK> {
  bool EnableDebug = false;
  std::vector<std::string> TestingIDs;  // Advertising ids.
  bool EnableTestingID = false;         // Debug devices ask for test ads.
  bool ShowTestingPanel = false;        // Debug devices open the ad network's test suite.
  int CacheExpirationDays = 0;
};
BOOST_DESCRIBE_STRUCT(DebugConfigSDK, (),
                      (EnableDebug, TestingIDs, EnableTestingID, ShowTestingPanel, CacheExpirationDays))

}  // namespace Kivra::Remote

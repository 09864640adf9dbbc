#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics-platform/remote/RemoteConfig.h"

namespace Kivra::Remote {

// Which versions are current, and where to get one.
struct StoreConfig : RemoteConfig<StoreConfig> {
  bool ForceUpdate = false;                             // The update cannot be put off.
  std::optional<std::vector<std::string>> ListVersion;  // Without any, every version is current.
  std::optional<std::string> GooglePlayLinkGame;
  std::optional<std::string> AppStoreLinkGame;
};
BOOST_DESCRIBE_STRUCT(StoreConfig, (), (ForceUpdate, ListVersion, GooglePlayLinkGame, AppStoreLinkGame))

}  // namespace Kivra::Remote

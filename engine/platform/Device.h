#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "engine/core/Action.h"

namespace Engine {

enum class Platform { Desktop, Android, IOS };
BOOST_DESCRIBE_ENUM(Platform, Desktop, Android, IOS)

// What the program knows about the device it runs on. Tests change the facts to play another device.
struct Device {
  static Device& Current();

  Platform platform = Platform::Desktop;
  std::string uniqueId;  // Stable across runs.
  std::string advertisingId;
  std::string model;
  std::string operatingSystem;
  std::string language;  // "en"
  std::string appIdentifier;
  std::string appVersion;
  int appVersionCode = 1;
  bool isEditor = false;  // A developer's preview rather than a shipped build.
  bool hasGraphics = true;
  bool isInternetReachable = true;

  // Hands a link to the desktop's opener as one argument, never through a shell. Simulated runs open nothing.
  Action<const std::string&> openUrl;
};

}  // namespace Engine

#pragma once

#include <any>

#include "engine/core/Ref.h"
#include "sdk/core/Kivra.h"

// Finds the settings assets of analytics and ad mediation without depending on either package.
namespace Kivra::Core {

class IAdSettings {
 public:
  virtual ~IAdSettings() = default;
  virtual void SetGameAdConfig(const std::any& gameConfig) = 0;
};

class IAnalyticsSettings {
 public:
  virtual ~IAnalyticsSettings() = default;
};

// A settings asset is a template, registered under its path with `Resources<Template>`, whose root holds a component
// that implements the interface. `Instance` gives that component, always the same one, or none without such an asset.
namespace AdSettingsWrapper {

inline constexpr char AdvertisingSettingsPath[] = "VantorelAdSettings_Android";
Ref<IAdSettings> Instance();

}  // namespace AdSettingsWrapper

namespace AnalyticsSettingsWrapper {

inline constexpr char AnalyticsSettingsPath[] = "VantorelAnalyticsSettings_Android";
Ref<IAnalyticsSettings> Instance();

}  // namespace AnalyticsSettingsWrapper
}  // namespace Kivra::Core

#pragma once

#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "sdk/core/Kivra.h"

// The values and settings that analytics and ad mediation share without depending on each other.
namespace Kivra::Core {

namespace AdjustAdapterWrapper {

// Empty until the attribution sink has heard it from the analytics platform.
const std::string& FirebaseAppInstanceId();
void SetFirebaseAppInstanceId(std::string id);

}  // namespace AdjustAdapterWrapper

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

#pragma once

#include "engine/scene/Component.h"
#include "sdk/analytics-platform/tracking/AnalyticsConfigSDK.h"
#include "sdk/core/SettingsWrappers.h"

namespace Kivra::Analytics {

// The settings asset that holds the local default of the analytics section.
class AnalyticsSettings : public Component, public IAnalyticsSettings {
 public:
  // Empty when the asset is missing.
  static Ref<AnalyticsSettings> Instance() { return AnalyticsSettingsWrapper::Instance().As<AnalyticsSettings>(); }

  AnalyticsConfigSDK Config;
};

}  // namespace Kivra::Analytics

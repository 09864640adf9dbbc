#pragma once

#include "engine/scene/Component.h"
#include "sdk/core/SettingsWrappers.h"
#include "sdk/mediation/settings/MediationConfigSDK.h"

namespace Kivra::Mediation {

// The settings asset that holds the local default of the mediation section.
class AdSettings : public Component, public IAdSettings {
 public:
  // Empty when the asset is missing.
  static Ref<AdSettings> Instance() { return AdSettingsWrapper::Instance().As<AdSettings>(); }

  // Anything but a `MediationConfigSDK` is ignored.
  void SetGameAdConfig(const std::any& gameConfig) override {
    if (const auto* config = std::any_cast<MediationConfigSDK>(&gameConfig)) Config = *config;
  }

  MediationConfigSDK Config;
};

}  // namespace Kivra::Mediation

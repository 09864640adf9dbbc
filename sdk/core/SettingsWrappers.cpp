/*
 * Resolves each settings interface by loading the template at its fixed path and taking the
 * matching component from the prototype.
 */
#include "sdk/core/SettingsWrappers.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

namespace Kivra::Core {
namespace {

template <class Settings>
Ref<Settings> LoadSettings(const std::string& path) {
  const auto asset = Resources<Template>::Load(path);
  // Checks the asset and what it holds before reaching for the prototype.
  return asset && *asset ? asset->Prototype()->Get<Settings>() : nullptr;
}

}  // namespace

Ref<IAdSettings> AdSettingsWrapper::Instance() { return LoadSettings<IAdSettings>(AdvertisingSettingsPath); }

Ref<IAnalyticsSettings> AnalyticsSettingsWrapper::Instance() {
  return LoadSettings<IAnalyticsSettings>(AnalyticsSettingsPath);
}

}  // namespace Kivra::Core

/*
 * Holds the app instance id in a per-run record, and finds settings components by asking a loaded
 * template's prototype for the interface.
 */
#include "sdk/core/ServiceBridges.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

namespace Kivra::Core {
namespace {

struct AppInstance {
  std::string id;
};

template <class Settings>
Ref<Settings> LoadSettings(const std::string& path) {
  const auto asset = Resources<Template>::Load(path);
  // Null when the asset is missing or empty, or its root lacks the component.
  return asset && *asset ? asset->Prototype()->Get<Settings>() : nullptr;
}

}  // namespace

// Refers to the stored string itself, so a later set shows through it.
const std::string& AdjustAdapterWrapper::FirebaseAppInstanceId() { return PerRun<AppInstance>().id; }

void AdjustAdapterWrapper::SetFirebaseAppInstanceId(std::string id) { PerRun<AppInstance>().id = std::move(id); }

Ref<IAdSettings> AdSettingsWrapper::Instance() { return LoadSettings<IAdSettings>(AdvertisingSettingsPath); }

Ref<IAnalyticsSettings> AnalyticsSettingsWrapper::Instance() {
  return LoadSettings<IAnalyticsSettings>(AnalyticsSettingsPath);
}

}  // namespace Kivra::Core

/*
 * Registers the ad settings as an in-memory template along with the factories and adapters of two
 * ad networks, then builds the scene objects that run ads. Early supplies the settings and the
 * AdMob factory, Late adds both adapters and the LevelPlay factory, and MakeObjects assembles
 * roots that are kept across scenes.
 */
#include "app/mediation/AdsStartUp.h"

#include "app/App.h"
#include "app/mediation/AppResumeChecker.h"
#include "engine/core/Fault.h"
#include "engine/core/Json.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "sdk/mediation-admob/AdmobAdapterFactory.h"
#include "sdk/mediation-admob/AdmobMediationAdapter.h"
#include "sdk/mediation-levelplay/IronSourceMediationAdapter.h"
#include "sdk/mediation-levelplay/LevelplayAdapterFactory.h"
#include "sdk/mediation/AdManager.h"
#include "sdk/mediation/LoadingAdFakeController.h"
#include "sdk/mediation/MediationMonitor.h"
#include "sdk/mediation/settings/AdSettings.h"

namespace Vantorel::AdsStartUp {
namespace {

using namespace Mediation;

void LoadAdSettings() {
  const auto config = LoadJsonAsset<MediationConfigSDK>("settings/ad-networks.json");
  // The lambda holds its own copy of the config, since it can be called after this function has
  // returned and the local is gone.
  Resources<Template>::Register(AdSettingsWrapper::AdvertisingSettingsPath, [config] {
    auto root = SceneObject::Create("AdSettings");
    root->Add<AdSettings>()->Config = config;
    return root;
  });
}

}  // namespace

void Early() {
  Guarded(LoadAdSettings);
  AdmobAdapterFactory::RegisterFactory();
}

void Late() {
  AdmobMediationAdapter::Register();
  LevelplayAdapterFactory::RegisterFactory();
  IronSourceMediationAdapter::Register();
}

void MakeObjects() {
  Assemble([] {
    const Ref<SceneObject> root = SceneObject::Create("Ads");
    root->KeepAcrossScenes();
    const Ref<MediationMonitor> monitor = root->Add<MediationMonitor>();
    // Reading comes before AdManager is added, so the monitor's defaults have been dealt with by
    // the time the manager exists.
    Guarded([&] { monitor->ReadDefaults("settings/ad-units.json"); });
    root->Add<AdManager>();
    root->Add<AppResumeChecker>();
    MakeLoadingAdOverlay()->KeepAcrossScenes();
  });
}

}  // namespace Vantorel::AdsStartUp

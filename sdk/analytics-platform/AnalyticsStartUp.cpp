/*
 * Publishes the settings files as named resources, registers the adapters, and then starts the
 * parts that use them. Early has to run before Late, because AdjustAdapter, which Late adds to
 * tracking, loads the attribution settings that Early registers.
 */
#include "sdk/analytics-platform/AnalyticsStartUp.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "sdk/analytics-platform/backends/AdjustAdapter.h"
#include "sdk/analytics-platform/backends/FirebaseAdapter.h"
#include "sdk/analytics-platform/backends/FirebaseAnalyticsAdapter.h"
#include "sdk/analytics-platform/backends/FirebaseMessagingAdapter.h"
#include "sdk/analytics-platform/backends/FirebaseRemoteConfigAdapter.h"
#include "sdk/analytics-platform/backends/FirebaseTrackingAdapter.h"
#include "sdk/analytics-platform/backends/TarnwellTrackingAdapter.h"
#include "sdk/analytics-platform/tracking/AnalyticsSettings.h"
#include "sdk/analytics-platform/tracking/TrackingManager.h"
#include "sdk/core/WenqUtils.h"
#include "services/attribution/AttributionService.h"

namespace Kivra::AnalyticsStartUp {
namespace {

struct Endpoints {
  RealtimeSettings realtime;
  TestDeviceSettings testDevices;
};
BOOST_DESCRIBE_STRUCT(Endpoints, (), (realtime, testDevices))

void LoadAnalyticsSettings() {
  const auto config = LoadJsonAsset<AnalyticsConfigSDK>("settings/analytics.json");
  // Registers a factory instead of an object: the scene object is built when the factory is
  // called, from the config captured here.
  Resources<Template>::Register(AnalyticsSettingsWrapper::AnalyticsSettingsPath, [config] {
    auto root = SceneObject::Create("AnalyticsSettings");
    root->Add<AnalyticsSettings>()->Config = config;
    return root;
  });
}

void LoadAttributionSettings() {
  const auto settings = LoadJsonAsset<Services::AttributionSettings>("settings/attribution.json");
  Resources<Services::AttributionSettings>::Register(AdjustAdapter::SETTINGS_RESOURCE, settings);
  // With startManually set, the start is left to AdjustAdapter, which can put in the app token
  // from the analytics config and adds its callbacks. Otherwise it happens here, and the adapter
  // later sees the flag unset and does not start the service a second time.
  if (!settings.startManually) Services::AttributionService::Current().Start({.settings = settings});
}

void LoadEndpoints() {
  const auto endpoints = LoadJsonAsset<Endpoints>("settings/endpoints.json");
  Resources<RealtimeSettings>::Register(RealtimeSettings::RESOURCE_NAME, endpoints.realtime);
  Resources<TestDeviceSettings>::Register(TestDeviceSettings::RESOURCE_NAME, endpoints.testDevices);
}

}  // namespace

void Early() {
  // The game can do without any of these, so a broken file is reported and left out.
  for (const auto load : {LoadAnalyticsSettings, LoadAttributionSettings, LoadEndpoints}) Guarded(load);

  FirebaseAdapter::Initialize();
  FirebaseAnalyticsAdapter::Initialize();
  FirebaseRemoteConfigAdapter::Initialize();
  FirebaseMessagingAdapter::Initialize();
  FirebaseTrackingAdapter::Initialize();
}

void Late() {
  TrackingManager::Initialize();
  // Messaging queues its permission request on the remote config before the fetch is started on
  // the next line.
  MessagingInstance::Initialize();
  RemoteConfigInstance::Initialize();
  AdjustAdapter::Initialize();
}

}  // namespace Kivra::AnalyticsStartUp

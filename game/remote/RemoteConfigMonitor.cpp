/*
 * Mirrors three remote configs in the fields of a scene component. On creation the monitor can
 * offer its own field values as the configs' defaults, then passes GetInstance on to be called;
 * that fetches each config and copies the results back into the fields. The known monitor and the
 * AllDataLoaded flag are kept per run, outside the component, so the static methods work without
 * one.
 */
#include "game/remote/RemoteConfigMonitor.h"

#include "engine/core/Fault.h"
#include "sdk/analytics-platform/PlatformLog.h"
#include "services/remote/RemoteValueService.h"

namespace Kettlemoor {
namespace {

struct State {
  Ref<RemoteConfigMonitor> _instance;
  bool AllDataLoaded = false;
};

LuckWheelRemoteConfig ShippedWheels() {
  LuckWheelRemoteConfig wheels;
  JsonReader::VisitAsset(Services::RemoteValueService::SHIPPED_FILE,
                         [&](const JsonReader& in) { in.ReadMember(wheels.Key(), wheels); });
  return wheels;
}

}  // namespace

Ref<RemoteConfigMonitor> RemoteConfigMonitor::Instance() {
  Ref<RemoteConfigMonitor>& instance = PerRun<State>()._instance;
  // The scene is searched only while no monitor is known; one that is created registers itself in
  // OnCreate.
  if (!instance) instance = FindInScene<RemoteConfigMonitor>();
  return instance;
}

bool RemoteConfigMonitor::AllDataLoaded() { return PerRun<State>().AllDataLoaded; }

void RemoteConfigMonitor::OnCreate() {
  PerRun<State>()._instance = this;
  // The defaults have to go in before GetInstance can run, because its refresh overwrites the
  // fields they are taken from.
  if (_getDefaultFromMonitor) SetInstance();
  RemoteConfigInstance::TryCall(&GetInstance);
}

void RemoteConfigMonitor::SetInstance() const {
  PlatformLog.Debug("RemoteConfigMonitor SetInstance");
  DebugConfigSDK::SetDefaultValue(_debugConfigSDK);
  GamePlayRemoteConfig::SetDefaultValue(_gamePlayRemoteConfig);
  LuckWheelRemoteConfig::SetDefaultValue(_luckWheelRemoteConfig);
}

void RemoteConfigMonitor::GetInstance() {
  PlatformLog.Debug("RemoteConfigMonitor GetInstance");
  DebugConfigSDK::Instance()->ForceFetch();
  GamePlayRemoteConfig::Instance()->ForceFetch();
  LuckWheelRemoteConfig::Instance()->ForceFetch();
  // The fetch does not depend on a monitor. Without one only the copying is left out, and the data
  // still counts as loaded.
  if (const auto monitor = Instance()) monitor->RefreshAllInstances();
  PerRun<State>().AllDataLoaded = true;
}

void RemoteConfigMonitor::RefreshAllInstances() {
  _debugConfigSDK = *DebugConfigSDK::Instance();
  _gamePlayRemoteConfig = *GamePlayRemoteConfig::Instance();
  _luckWheelRemoteConfig = *LuckWheelRemoteConfig::Instance();
}

Ref<SceneObject> MakeRemoteConfigMonitor() {
  auto root = SceneObject::Create("RemoteConfigMonitor");
  const auto monitor = root->Add<RemoteConfigMonitor>();
  monitor->_getDefaultFromMonitor = true;
  // The field is assigned only after ShippedWheels has returned, so if reading throws it keeps the
  // values it had.
  Guarded([&] { monitor->_luckWheelRemoteConfig = ShippedWheels(); });
  return root;
}

}  // namespace Kettlemoor

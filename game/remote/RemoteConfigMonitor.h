#pragma once

#include "engine/scene/SceneObject.h"
#include "game/remote/GamePlayRemoteConfig.h"
#include "game/remote/LuckWheelRemoteConfig.h"
#include "sdk/analytics-platform/remote/DebugConfigSDK.h"

namespace Kettlemoor {

// Gives the game's remote sections their authored defaults, and applies the remote values when the fetch ends.
class RemoteConfigMonitor : public Component {
 public:
  static Ref<RemoteConfigMonitor> Instance();  // Empty when the scenes hold none.
  static bool AllDataLoaded();

  void SetInstance() const;
  static void GetInstance();  // Static, since the fetch can end after the monitor's scene has gone.
  void RefreshAllInstances();

  bool _getDefaultFromMonitor = false;
  DebugConfigSDK _debugConfigSDK;
  GamePlayRemoteConfig _gamePlayRemoteConfig;
  LuckWheelRemoteConfig _luckWheelRemoteConfig;

 protected:
  void OnCreate() override;
};

// For the first scene. Its default wheels are the shipped ones, so that a failed fetch leaves the game whole.
Ref<SceneObject> MakeRemoteConfigMonitor();

}  // namespace Kettlemoor

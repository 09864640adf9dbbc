#pragma once

#include "sdk/core/SingletonComponent.h"
#include "sdk/mediation/Mediation.h"

namespace Kivra::Mediation {

// The overlay that announces an interstitial, so that the ad does not land under a tapping finger.
class LoadingAdFakeController : public SingletonComponent<LoadingAdFakeController> {
 public:
  // Shows or hides it at once, and calls back after `delay` real seconds unless another call comes first.
  void ActiveLoading(bool value, float delay = 0, Action<> callback = {});

  Ref<SceneObject> contentObj;

 protected:
  void OnCreate() override;

 private:
  RoutineHandle loadingRoutine;
};

Ref<SceneObject> MakeLoadingAdOverlay();

}  // namespace Kivra::Mediation

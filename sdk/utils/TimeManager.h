#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "sdk/core/Kivra.h"

namespace Kivra {

// Changes the global time scale: within limits, at once or smoothly, and for a spell of slow motion. Its own timings
// are in real seconds, so they go on while the game stands still.
class TimeManager : public Component {
 public:
  static Ref<TimeManager> Instance();  // None unless a scene has held one.

  void SetTimeScale(float targetScale, bool smooth);
  void IncreaseTimeScale(float amount) { SetTimeScale(currentTimeScale + amount, true); }
  void DecreaseTimeScale(float amount) { SetTimeScale(currentTimeScale - amount, true); }
  void PauseTime() { SetTimeScale(0, true); }
  void ResumeTime() { SetTimeScale(defaultTimeScale, true); }
  float GetCurrentTimeScale() const { return currentTimeScale; }

  void EnableSlowMotion(float duration, bool smooth);  // A duration of 0 means `slowMotionDuration`.
  void DisableSlowMotion(bool smooth);
  bool IsInSlowMotion() const { return isSlowMotionActive; }

  std::string GetCurrentTime() const;  // "13:05:09", by the local clock.
  float GetGameTime() const;
  float GetRealTime() const;

  float defaultTimeScale = 1;
  float minTimeScale = 0;
  float maxTimeScale = 10;
  float slowMotionTimeScale = 0.3f;
  float slowMotionDuration = 3;
  float transitionDuration = 0.2f;
  Curve transitionCurve = Curve::EaseInOut(0, 0, 1, 1);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Apply(float scale);
  Routine TransitionTo(float targetScale);
  Routine SlowMotion(float duration, bool smooth);

  float originalTimeScale = 0;
  float currentTimeScale = 0;
  bool isSlowMotionActive = false;
  float slowMotionTimer = 0;
  RoutineHandle slowMotionRoutine;
  RoutineHandle timeScaleRoutine;
};

}  // namespace Kivra

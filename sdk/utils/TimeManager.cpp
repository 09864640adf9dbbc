/*
 * Steers the engine's global time scale from one component that outlives its scene. Changes reach
 * the engine through `Apply`, at once or step by step from `TransitionTo`, and a new request stops
 * the transition before it. Slow motion remembers the scale, sets its own and waits while
 * `OnUpdate` counts the timer down; `DisableSlowMotion` then restores the remembered scale.
 */
#include "sdk/utils/TimeManager.h"

#include "engine/core/Time.h"
#include "engine/platform/DateTime.h"
#include "sdk/core/EngineUtils.h"
#include "sdk/core/SingletonComponent.h"

namespace Kivra {

Ref<TimeManager> TimeManager::Instance() { return PerRun<Ref<TimeManager>>(); }

void TimeManager::OnCreate() {
  if (Instance()) return DiscardDuplicate(Self());
  PerRun<Ref<TimeManager>>() = this;
  Self().KeepAcrossScenes();

  // Must be read before `SetTimeScale` changes it, as `DisableSlowMotion` returns to it until a
  // slow motion stores another.
  originalTimeScale = EngineUtils::TimeScale();
  currentTimeScale = defaultTimeScale;
  SetTimeScale(defaultTimeScale, true);
}

void TimeManager::OnUpdate() {
  if (!isSlowMotionActive) return;
  slowMotionTimer -= Time::RealDelta();
  if (slowMotionTimer <= 0) DisableSlowMotion(true);
}

void TimeManager::SetTimeScale(float targetScale, bool smooth) {
  timeScaleRoutine.Stop();
  const float scale = targetScale < minTimeScale ? minTimeScale : std::min(targetScale, maxTimeScale);
  if (smooth && Self().IsActiveInHierarchy()) {
    timeScaleRoutine = StartRoutine(TransitionTo(scale));
  } else {
    Apply(scale);
  }
}

void TimeManager::EnableSlowMotion(float duration, bool smooth) {
  // Leaves `isSlowMotionActive` set, by which the new routine knows that it prolongs. The duration
  // replaces what is left: with 1 second to go, a call for 2 leaves 2.
  slowMotionRoutine.Stop();
  slowMotionRoutine = StartRoutine(SlowMotion(duration > 0 ? duration : slowMotionDuration, smooth));
}

void TimeManager::DisableSlowMotion(bool smooth) {
  std::exchange(slowMotionRoutine, {}).Stop();
  isSlowMotionActive = false;
  SetTimeScale(originalTimeScale, smooth);
}

std::string TimeManager::GetCurrentTime() const { return DateTime::Now().Format("HH:mm:ss"); }

float TimeManager::GetGameTime() const { return Time::Now(); }

float TimeManager::GetRealTime() const { return Time::RealNow(); }

void TimeManager::Apply(float scale) {
  EngineUtils::SetTimeScale(scale);
  currentTimeScale = scale;
}

Routine TimeManager::TransitionTo(float targetScale) {
  const float start = EngineUtils::TimeScale();
  // A `transitionDuration` of 0 skips the loop, and with it the division.
  for (float elapsed = 0; elapsed < transitionDuration;) {
    elapsed += Time::RealDelta();
    Apply(Lerp(start, targetScale, transitionCurve.Evaluate(elapsed / transitionDuration)));
    co_await NextFrame{};
  }
  // The last step can overshoot the duration, so the exact target is set here.
  Apply(targetScale);
}

Routine TimeManager::SlowMotion(float duration, bool smooth) {
  // Prolonging slow motion must not make the slowed scale the one to return to.
  if (!isSlowMotionActive) originalTimeScale = EngineUtils::TimeScale();
  isSlowMotionActive = true;
  slowMotionTimer = duration;
  SetTimeScale(slowMotionTimeScale, smooth);

  while (slowMotionTimer > 0) co_await NextFrame{};
  // Has to come last, since it stops the very routine that is running here.
  if (isSlowMotionActive) DisableSlowMotion(smooth);
}

}  // namespace Kivra

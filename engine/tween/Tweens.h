#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

// Makes tweens. The first argument is the target: what the tween dies with, and what `Kill` finds it by.
namespace Engine::Tweens {

Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(Owner target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Value(Owner target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);

Tween Move(Ref<SceneObject> target, Vec2 to, float seconds);
Tween LocalMoveY(Ref<SceneObject> target, float to, float seconds);
Tween AnchoredMove(Ref<SceneObject> target, Vec2 to, float seconds);
Tween LocalJump(Ref<SceneObject> target, Vec2 to, float height, int jumps, float seconds);  // Linear by default.
Tween Path(Ref<SceneObject> target, std::vector<Vec2> waypoints, float seconds);  // Catmull-Rom, at an even pace.
Tween Scale(Ref<SceneObject> target, Vec2 to, float seconds);
Tween Scale(Ref<SceneObject> target, float to, float seconds);
// `Shortest` turns the short way; `Beyond360` turns from the angle brought into [0, 360) to exactly `degrees`.
enum class RotateMode { Shortest, Beyond360 };
Tween Rotate(Ref<SceneObject> target, float degrees, float seconds, RotateMode mode = RotateMode::Shortest);
// Shakes the anchored position, ever less, and ends where it began. `vibrato` counts swings a second.
Tween Shake(Ref<SceneObject> target, float seconds, Vec2 strength, int vibrato = 10, float randomness = 90);

// For anything with Alpha() and SetAlpha(), or FillAmount() and SetFillAmount().
template <class T>
Tween Fade(Ref<T> target, float to, float seconds) {
  return Value(
      target, [=] { return target->Alpha(); }, [=](float value) { target->SetAlpha(value); }, to, seconds);
}
template <class T>
Tween Fill(Ref<T> target, float to, float seconds) {
  return Value(
      target, [=] { return target->FillAmount(); }, [=](float value) { target->SetFillAmount(value); }, to, seconds);
}

Sequence NewSequence(Owner target);
// Counts real time unless told otherwise with SetRealTime(false).
Tween DelayedCall(Owner target, float seconds, Action<> callback);

// Spares a sequence that merely contains tweens of the target.
void Kill(Owner target);
void KillAll();
bool IsTweening(Owner target);

void Update();  // The frame loop's side.

}  // namespace Engine::Tweens

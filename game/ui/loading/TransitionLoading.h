/*
 * Declares the loading screen as a singleton that callers show for a given time, and whose end
 * they learn from a registered action or from the static flag.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game.h"
#include "sdk/core/SingletonComponent.h"

namespace Kettlemoor {

// Covers the screen during a room change, fills its bar, and hides itself.
class TransitionLoading : public SingletonComponent<TransitionLoading> {
 public:
  static bool IsLoadingCompleted();

  void Show(bool isShow) { Self().SetActive(isShow); }
  // Pass a real float: an int or a double fits both overloads equally well and doesn't compile.
  void Show(float duration);
  // Read when the screen is enabled, so a change during a fill counts from the next one.
  void SetLoadingDuration(float duration) { loadingDuration = duration; }

  void RegisterLoadCompletedAction(Action<> action) { LoadCompletedAction.Add(std::move(action)); }
  void UnregisterLoadCompletedAction(const Action<>& action) { LoadCompletedAction.Remove(action); }

  // Transitions are not reported.
  void TrackingLoadStart() {}
  void TrackingLoadEnd(bool /*isloadSuccess*/, float /*loadingTime*/) {}

  Ref<Image> loadingImage;
  Ref<Label> txtLoading;
  float loadingDuration = 0.5f;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  // Stops a fill that is cut short, so it doesn't go on writing to a hidden screen.
  void OnDisable() override { filling_.Kill(); }

 private:
  void ShowProgress(float fill);
  void Finish();

  Event<> LoadCompletedAction;
  Tween filling_;
};

Ref<SceneObject> MakeTransitionLoading();

}  // namespace Kettlemoor

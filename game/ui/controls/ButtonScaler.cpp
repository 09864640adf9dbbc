/*
 * Scales a button up on press and back on release, with a sound and two hooks that are shared by
 * all buttons of a run. The two scales must be filled in by `OnValidate` before the first press,
 * which `WithPressEffects` does for the scalers that it adds.
 */
#include "game/ui/controls/ButtonScaler.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioEvent.h"
#include "engine/core/PerRun.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace Kettlemoor {
namespace {

constexpr float GROWTH = 0.05f;
constexpr float PRESS_SECONDS = 0.05f;
constexpr float RELEASE_SECONDS = 0.1f;

struct PressHooks {
  Action<> audio, vibration;
};

}  // namespace

Action<>& ButtonScaler::OnAudioAction() { return PerRun<PressHooks>().audio; }
Action<>& ButtonScaler::OnVibrationAction() { return PerRun<PressHooks>().vibration; }

void ButtonScaler::OnPointerDown(const PointerEvent&) {
  ScaleTo(endScale, PRESS_SECONDS);
  if (useAudio) {
    OnAudioAction()();
    AudioController::PlaySound(AudioEvent::SFX_UI_BUTTON_CLICK);
  }
  if (useVibration) OnVibrationAction()();
}

void ButtonScaler::OnPointerUp(const PointerEvent&) { ScaleTo(startScale, RELEASE_SECONDS); }

void ButtonScaler::OnValidate() {
  if (useScaleEffect) startScale = Self().LocalScale();
  // A scale of 1 gives 1 at rest and 1.05 when pressed.
  endScale = Self().LocalScale() + (useScaleEffect ? GROWTH : 0);
}

void ButtonScaler::ScaleTo(Vec2 scale, float seconds) {
  if (!useScaleEffect) return;
  // A quick tap releases before the press has finished; without this, two tweens would pull at the
  // same scale.
  scaling_.Kill();
  // Real time keeps the effect going while game time is stopped.
  scaling_ = Tweens::Scale(GetObject(), scale, seconds).SetEase(Ease::Linear).SetRealTime();
}

Ref<SceneObject> WithPressEffects(Ref<SceneObject> root) {
  for (const Ref<Button>& button : root->GetAllInChildren<Button>(true)) {
    // Without `OnValidate` the resting scale would stay at its default of 0, and the first release
    // would shrink the button to nothing.
    if (!button->Get<ButtonScaler>()) button->GetObject()->Add<ButtonScaler>()->OnValidate();
  }
  return root;
}

}  // namespace Kettlemoor

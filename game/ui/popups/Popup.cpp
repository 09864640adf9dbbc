/*
 * Plays the pop-in and the shrink as tween sequences that scale `content` and, where there is a
 * canvas group, fade it. A close runs from one of the waiting steps, or directly, into `Shrink`,
 * and the panels are hidden when that sequence completes. `controlsOn_` goes false as soon as any
 * of these steps begins and comes back in `ShowPopup`.
 */
#include "game/ui/popups/Popup.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioEvent.h"
#include "app/gameplay/GameEvent.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/session/GameController.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Kettlemoor {
namespace {

constexpr float SMALL_SCALE = 0.5f;
constexpr float TINY_SCALE = 0.3f;
constexpr float POP_OVERSHOOT = 1.2f;

Routine CallAfter(float seconds, Action<> action) {
  co_await Seconds{seconds};
  action();
}

}  // namespace

void Popup::ShowPopup() {
  SetControlsOn(true);
  // A popup shown again before its last pop-in has finished would otherwise have two sequences
  // writing the same scale.
  popIn_.Kill();
  content->SetLocalScale(SMALL_SCALE);
  const Sequence popIn = Tweens::NewSequence(this);
  popIn.Join(Tweens::Scale(content, 1.0f, SHOW_DURATION).SetEase(Ease::OutBack, POP_OVERSHOOT));
  if (canvasGroup) {
    canvasGroup->SetAlpha(0);
    popIn.Join(Tweens::Fade(canvasGroup, 1, SHOW_DURATION).SetEase(Ease::OutQuad));
  }
  popIn_ = popIn;
  AudioController::PlaySound(AudioEvent::SFX_UI_BUTTON_IN);
}

void Popup::OnDisable() {
  Tweens::Kill(GetObject());
  if (canvasGroup) Tweens::Kill(canvasGroup);
}

void Popup::AfterHidingAd(Action<> then) {
  DispatchEvent(this, GameEvent::HIDE_NATIVE_IMMER);
  AfterCloseDelay(std::move(then));
}

void Popup::AfterCloseDelay(Action<> then) {
  SetControlsOn(false);
  StartRoutine(CallAfter(CLOSE_DELAY, std::move(then)));
}

void Popup::AfterInterstitial(TrackingParamCustom::Location location, Action<> then) {
  SetControlsOn(false);
  // The same action serves as both callbacks, so the close goes on from either of them.
  GameController::Instance()->ShowInterstitial(then, then, location);
}

void Popup::ShowPlayBanner() {
  if (GameController::IsInstanceValid()) {
    GameController::I()->ShowBanner(GameController::Static().isExpandNativeAdVer104upper);
  }
}

void Popup::SetControlsOn(bool on) {
  controlsOn_ = on;
  if (canvasGroup) canvasGroup->interactable = on;
}

void Popup::CloseWithSound(Action<> hide) {
  Shrink(TINY_SCALE, std::move(hide));
  AudioController::PlaySound(AudioEvent::SFX_UI_BUTTON_OUT);
}

void Popup::CloseQuietly(Action<> hide, Action<> callback) {
  // The panels are hidden before the callback runs, so a panel that the callback opens is not
  // caught by this hide.
  Shrink(SMALL_SCALE, [hide, callback] {
    hide();
    callback();
  });
}

// The sequence is the component's, so it outlives the disable hook: one popup may be closing two kinds of panel.
void Popup::Shrink(float scale, Action<> onComplete) {
  SetControlsOn(false);
  // A close within the first 0.25 s would otherwise compete with the pop-in for scale and alpha.
  popIn_.Kill();
  const Sequence shrink = Tweens::NewSequence(this);
  shrink.Join(Tweens::Scale(content, scale, HIDE_DURATION).SetEase(Ease::InQuad));
  if (canvasGroup) shrink.Join(Tweens::Fade(canvasGroup, 0, HIDE_DURATION).SetEase(Ease::InQuad));
  shrink.OnComplete(std::move(onComplete));
}

}  // namespace Kettlemoor

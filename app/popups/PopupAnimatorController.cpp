/*
 * Builds and drives a popup's open and close animations in code. Two bools on the animator choose
 * the state, and events at the start and end of each state call back into the controller, which
 * runs hooks and blocks clicks in between. AddPopupAnimator wires the parts together; Shake moves
 * a separate layer, so it does not disturb the scaling.
 */
#include "app/popups/PopupAnimatorController.h"

#include "engine/tween/Tweens.h"

namespace Kivra::inline UI {
namespace {

constexpr float OPEN_SECONDS = 0.3f;
constexpr float CLOSE_SECONDS = 0.2f;

}  // namespace

void PopupAnimatorController::Drive(bool open, bool isRebind) {
  if (isRebind) {
    animator->Rebind();
    animator->Advance(0);
  }
  // The bools are set as opposites, so only one of the two transitions is asked for at a time.
  SetBool(openBool, open);
  SetBool(closeBool, !open);
}

void PopupAnimatorController::AnimationStarted(const Action<>& hook) {
  hook();
  if (blockClickObj) blockClickObj->SetActive(true);
}

void PopupAnimatorController::AnimationEnded(const Action<>& hook, bool changeIdle) {
  // The blocker goes before the hook runs, so the hook finds the popup open to clicks.
  if (blockClickObj) blockClickObj->SetActive(false);
  hook();
  if (!changeIdle) return;
  SetBool(openBool, false);
  SetBool(closeBool, false);
}

void PopupAnimatorController::OnDisable() {
  // Open set and close unset means the popup was opening or open. The null test covers the time
  // between adding this component and giving it an animator.
  if (animator && animator->GetBool(openBool) && !animator->GetBool(closeBool)) CloseAnimator(true);
}

void PopupAnimatorController::Shake(float duration, Vec2 strength, int vibratio, float randomness, Ease easeMove) {
  if (!mainContentRect) return;
  Tweens::Kill(mainContentRect);
  // A killed shake can stop off centre; without this reset each interrupted shake would shift the
  // content further.
  mainContentRect->SetAnchoredPosition(Vec2{0});
  Tweens::Shake(mainContentRect, duration, strength, vibratio, randomness).SetEase(easeMove);
}

Ref<PopupAnimatorController> AddPopupAnimator(const PopupParts& frame) {
  using Controller = PopupAnimatorController;
  const auto controller = frame.root->Add<Controller>();
  controller->canvasGroup = frame.group;
  controller->blockClickObj = Hidden(Named(AddBlocker(frame.root, Colors::Clear), "ClickBlocker"))->GetObject();
  // The frame places its content itself, so what shakes is a layer around it.
  controller->mainContentRect = AddLayer(frame.content->Parent(), "Shaker");
  frame.content->SetParent(controller->mainContentRect, false);

  const auto pose = [group = frame.group, content = frame.content](float presence) {
    // Opacity is full at half presence: 0.25 gives 0.5, and 0.5 gives 1.
    group->SetAlpha(2 * presence);
    // OutBack runs past 1 before it settles, and the unclamped lerp lets the scale follow: an
    // eased value of 1.1 gives 0.6 + 0.4 * 1.1 = 1.04.
    content->SetLocalScale(LerpUnclamped(0.6f, 1.0f, Evaluate(Ease::OutBack, presence)));
  };
  const auto animator = controller->animator = frame.root->Add<Animator>();
  // At time 0 this pose has no opacity and a scale of 0.6, so the popup starts out invisible.
  animator->AddState({.name = "Idle", .pose = pose});
  animator->AddState({.name = "Open",
                      .duration = OPEN_SECONDS,
                      .pose = [pose](float seconds) { pose(seconds / OPEN_SECONDS); },
                      .events = {{0, {controller, &Controller::StartEventAnimOpenPopup}},
                                 {OPEN_SECONDS, {controller, &Controller::EndEventAnimOpenPopup}}}});
  // Plays the same pose backwards: 0.1 s into the 0.2 s, presence is 0.5, and it ends at 0. The
  // last event sits exactly at the duration, so the two must change together.
  animator->AddState({.name = "Close",
                      .duration = CLOSE_SECONDS,
                      .pose = [pose](float seconds) { pose(1 - seconds / CLOSE_SECONDS); },
                      .events = {{0, {controller, &Controller::StartEventAnimClosePopup}},
                                 {CLOSE_SECONDS, {controller, &Controller::EndEventAnimClosePopup}}}});
  animator->AddTransition({.to = "Open", .parameter = controller->openBool});
  animator->AddTransition({.to = "Close", .parameter = controller->closeBool});
  return controller;
}

}  // namespace Kivra::inline UI

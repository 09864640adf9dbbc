#pragma once

#include <string>

#include "app/App.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "widgets/PopupFrame.h"

namespace Kivra::inline UI {

// Opens and closes a popup through its animator's two parameters, and keeps clicks away while it moves.
class PopupAnimatorController : public Component {
 public:
  // A hook serves every later animation until it is replaced.
  void SetEventStartAnimOpenPopup(Action<> hook) { eventStartAnimOpenPopup = std::move(hook); }
  void SetEventEndAnimOpenPopup(Action<> hook) { eventEndAnimOpenPopup = std::move(hook); }
  void SetEventStartAnimClosePopup(Action<> hook) { eventStartAnimClosePopup = std::move(hook); }
  void SetEventEndAnimClosePopup(Action<> hook) { eventEndAnimClosePopup = std::move(hook); }

  void OpenAnimator(bool isRebind) { Drive(true, isRebind); }
  void CloseAnimator(bool isRebind) { Drive(false, isRebind); }

  // The animations' events.
  void StartEventAnimOpenPopup() { AnimationStarted(eventStartAnimOpenPopup); }
  void EndEventAnimOpenPopup() { AnimationEnded(eventEndAnimOpenPopup, changeIdleEndOpen); }
  void StartEventAnimClosePopup() { AnimationStarted(eventStartAnimClosePopup); }
  void EndEventAnimClosePopup() { AnimationEnded(eventEndAnimClosePopup, changeIdleEndClose); }

  void SetEnableAnimator(bool enabled) { animator->SetEnabled(enabled); }
  void PauseAnim() { animator->speed = 0; }
  void ResumeAnim() { animator->speed = 1; }
  void SetBool(const std::string& boolName, bool value) { animator->SetBool(boolName, value); }
  void SetAnimation(std::string_view animationName) { animator->Play(animationName); }
  void Shake(float duration, Vec2 strength, int vibratio = 10, float randomness = 90, Ease easeMove = Ease::Linear);

  Ref<Animator> animator;
  Ref<CanvasGroup> canvasGroup;
  Ref<SceneObject> blockClickObj;
  Ref<SceneObject> mainContentRect;  // Rests at the anchored position (0, 0).
  std::string openBool = "open";
  std::string closeBool = "close";
  // Whether both parameters are cleared when that animation ends.
  bool changeIdleEndOpen = false;
  bool changeIdleEndClose = false;

 protected:
  void OnDisable() override;

 private:
  void Drive(bool open, bool isRebind);
  void AnimationStarted(const Action<>& hook);
  void AnimationEnded(const Action<>& hook, bool changeIdle);

  Action<> eventStartAnimOpenPopup;
  Action<> eventEndAnimOpenPopup;
  Action<> eventStartAnimClosePopup;
  Action<> eventEndAnimClosePopup;
};

// Gives a frame a controller and the states "Idle" (unseen), "Open" and "Close".
Ref<PopupAnimatorController> AddPopupAnimator(const PopupParts& frame);

}  // namespace Kivra::inline UI

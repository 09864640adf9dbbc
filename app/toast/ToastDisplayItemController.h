#pragma once

#include "app/toast/ToastManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace Kivra::inline ToastNotification {

// One message box. Its animation starts on the trigger "open" and ends by calling `Disable`.
class ToastDisplayItemController : public Component {
 public:
  void ShowToast(const ToastMessage& mess, Action<> whenComplete);
  void SetToastText(const ToastMessage& mess);
  void Disable();

  Ref<Animator> animator;
  Ref<RectTransform> rectTransform;
  Ref<CanvasGroup> canvasGroup;
  Ref<Label> toastText;
  float offsetWidth = 60;  // The box's size, less the text's.
  float offsetHeight = 50;
  float maxWidth = 600;

 private:
  void FitToText();

  Action<> onComplete;
};

}  // namespace Kivra::inline ToastNotification

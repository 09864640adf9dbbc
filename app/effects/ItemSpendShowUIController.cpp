/*
 * Slides an amount out of its counter and fades it, all in real time: 0.5 seconds of slide with a
 * quicker fade-in, a pause of 1 second, then 0.5 seconds of fade-out.
 */
#include "app/effects/ItemSpendShowUIController.h"

#include "engine/tween/Tweens.h"

namespace Kivra::inline UI {

void ItemSpendShowUIController::Show(Sprite icon, std::string value, bool isSpend, Vec2 offset) {
  iconImg->SetSprite(std::move(icon));
  iconImg->SetNativeSize();
  valueTxt->SetText(std::move(value));
  valueTxt->SetColor(isSpend ? colorTextSpend : colorTextReceive);
  Reset();
  Tweens::Fade(canvasGroup, 1, 0.25f).SetEase(Ease::Linear).SetRealTime();
  Tweens::AnchoredMove(childRect, offset, 0.5f)
      .SetEase(Ease::OutBack)
      .SetRealTime()
      .OnComplete({this, &ItemSpendShowUIController::FadeAway});
}

void ItemSpendShowUIController::FadeAway() {
  Tweens::Fade(canvasGroup, 0, 0.5f)
      .SetEase(Ease::Linear)
      .SetRealTime()
      .SetDelay(1)
      .OnComplete({this, &ItemSpendShowUIController::Reset});
}

// Serves as both start and end of a show. Killing the tweens first lets a new `Show` cut off a
// running one, including its delayed fade-out.
void ItemSpendShowUIController::Reset() {
  Tweens::Kill(canvasGroup);
  Tweens::Kill(childRect);
  childRect->SetAnchoredPosition(Vec2{0});
  canvasGroup->SetAlpha(0);
}

}  // namespace Kivra::inline UI

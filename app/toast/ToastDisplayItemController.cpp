/*
 * Fills a toast box, fits it to its text and starts its animation, whose end calls Disable to
 * report back and hide the box.
 */
#include "app/toast/ToastDisplayItemController.h"

#include "engine/platform/Screen.h"

namespace Kivra::inline ToastNotification {
namespace {

constexpr int SCREEN_MARGINS = 50;

}  // namespace

void ToastDisplayItemController::ShowToast(const ToastMessage& mess, Action<> whenComplete) {
  onComplete = std::move(whenComplete);
  SetToastText(mess);
  if (toastText) FitToText();
  animator->SetTrigger("open");
}

void ToastDisplayItemController::SetToastText(const ToastMessage& mess) {
  if (toastText) toastText->SetText(mess.empty() ? "" : mess.front());
}

void ToastDisplayItemController::FitToText() {
  // Replaces the field's earlier value: a screen 1080 wide gives 1030.
  maxWidth = static_cast<float>(Screen::Width() - SCREEN_MARGINS);
  // Rounded up, lest a rounding error wrap the last word.
  const float width = std::min(std::ceil(toastText->PreferredWidth() + offsetWidth), maxWidth);
  // The width goes first because the height of wrapped text depends on it.
  rectTransform->SetSize({width, rectTransform->Size().y});
  rectTransform->SetSize({width, toastText->PreferredHeight() + offsetHeight});
}

void ToastDisplayItemController::Disable() {
  // The callback runs while this box is still active, so a queued toast it shows gets a different
  // box.
  std::exchange(onComplete, nullptr)();
  Self().SetActive(false);
}

}  // namespace Kivra::inline ToastNotification

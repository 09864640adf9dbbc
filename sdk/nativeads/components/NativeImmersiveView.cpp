/*
 * Turns the enabling and disabling of a view into requests to the shared controller. Once enabled,
 * a view listens to the overlay events and asks for the ad at the end of the frame. The controller
 * then calls back into `GetOptions` to learn where the ad goes. `Show` has an effect only once the
 * controller has been given its ad unit ids.
 */
#include "sdk/nativeads/components/NativeImmersiveView.h"

#include "engine/platform/Log.h"
#include "sdk/nativeads/controllers/NativeImmersiveController.h"

namespace Kivra::Extensions::NativeAds::Components {

using Controllers::NativeImmersiveController;

void NativeImmersiveView::OnEnable() {
  const auto controller = NativeImmersiveController::Instance();
  if (!controller) return;
  controller->OnNeedShowAd.Add(this, &NativeImmersiveView::Show);
  controller->OnNeedHideAd.Add(this, &NativeImmersiveView::Hide);
  // The request waits for the end of the frame, so ids that are set later in this same frame still
  // count.
  StartRoutine(ShowRoutine());
}

void NativeImmersiveView::OnDisable() {
  Hide();
  if (const auto controller = NativeImmersiveController::Instance()) {
    controller->OnNeedShowAd.Remove(this, &NativeImmersiveView::Show);
    controller->OnNeedHideAd.Remove(this, &NativeImmersiveView::Hide);
  }
  // Comes after `Hide`, so the new content is fetched while the ad is out of sight. The controller
  // ignores it while a load is running or no ad is held.
  if (refreshWhenDisabled) Refresh();
}

void NativeImmersiveView::OnDestroy() {
  if (const auto controller = NativeImmersiveController::Instance()) controller->Hide();
}

Routine NativeImmersiveView::ShowRoutine() {
  co_await EndOfFrame{};
  Show();
}

void NativeImmersiveView::Show() {
  if (!Self().IsActiveSelf()) return;
  const auto controller = NativeImmersiveController::Instance();
  if (!controller || !controller->IsReady()) return Log::Warning("NativeImmersiveController is not ready");
  controller->Show(this);
  // Raised once the request is made. The controller places the ad at the end of a frame at the
  // earliest, or after a load.
  onAdShowed();
}

void NativeImmersiveView::Hide() {
  if (const auto controller = NativeImmersiveController::Instance()) controller->Hide();
  onAdHided();
}

void NativeImmersiveView::Refresh() {
  if (const auto controller = NativeImmersiveController::Instance()) controller->Refresh();
}

void NativeImmersiveView::ResetSize() {
  if (const auto controller = NativeImmersiveController::Instance()) controller->Show(this);
}

std::optional<ImmersiveOptions> NativeImmersiveView::GetOptions() const {
  const auto canvas = GetInParent<Canvas>();
  const auto rect = Get<RectTransform>();
  if (!canvas || !rect) {
    Log::Error("Canvas or RectTransform not found");
    return std::nullopt;
  }
  auto options = NativeImmersive::GetOptions(canvas, rect);
  if (!options) return std::nullopt;

  options->Template = layout;
  // A forced length replaces only that length and leaves the position as measured: 1080 x 350 with
  // `forceHeight` 200 becomes 1080 x 200 at the same `PosX` and `PosY`.
  if (forceHeight > 0) options->Height = forceHeight;
  if (forceWidth > 0) options->Width = forceWidth;
  Log::Info("Options: {} - ({}, {}) - {} x {} ", layout, options->PosX, options->PosY, options->Width, options->Height);
  return options;
}

}  // namespace Kivra::Extensions::NativeAds::Components

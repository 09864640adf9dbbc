/*
 * Shows the immersive ad in a popup and takes it away again. Enabling starts a routine that waits,
 * activates the layout object named by `GameConfig`, and may hide it after a second wait; between
 * start and destruction, game events can show or hide it as well. Both ways of hiding go through
 * `HideAd`. `AddImmersiveAd` builds the objects and, on each resize, divides the popup between the
 * panel and the ad.
 */
#include "game/ads/NativeImmersFollowDevice.h"

#include "app/gameplay/GameEvent.h"
#include "engine/platform/Log.h"
#include "game/gameplay/data/GameConfig.h"
#include "sdk/core/ComponentEventExtensions.h"
#include "sdk/nativeads/components/NativeImmersiveView.h"
#include "sdk/nativeads/controllers/NativeImmersiveController.h"
#include "sdk/nativeads/controllers/NativeImmersiveTemplate.h"

namespace Kettlemoor {
namespace {

using Extensions::NativeAds::Components::NativeImmersiveView;
using Extensions::NativeAds::Controllers::NativeImmersiveController;
using Mediation::NativeAds::Controllers::NativeImmersiveTemplate;

constexpr const char* SHOW_ROUTINE = "ShowNativeImmersiveRoutine";

constexpr Vec2 PLACE_BELOW{940, 316};
constexpr Vec2 PLACE_BESIDE{440, 540};
constexpr float SIDE_MARGIN = 60;

// The object starts hidden, and `ShowNativeImmersive` switches it on. `sideMargin` is a share of
// the width, taken off at both sides: 0.08 leaves 84% of the place for the ad.
Ref<SceneObject> AddLayout(Element place, const char* layout, float sideMargin) {
  const Ref<SceneObject> object = Hidden(AddLayer(place, fmt::format("Layout_{}", layout)));
  object->Get<RectTransform>()->SetAnchors({sideMargin, 0}, {1 - sideMargin, 1});
  object->Add<NativeImmersiveView>()->layout = layout;
  return object;
}

void ShareScreen(Vec2 screen, Element panelHolder, Element place) {
  Borders margins = All(Theme::SCREEN_MARGIN / 2);
  margins.bottom += Theme::BANNER_HEIGHT;
  if (screen.x > screen.y) {
    Anchor(place, At::Right, {-SIDE_MARGIN, Theme::BANNER_HEIGHT / 2}, PLACE_BESIDE);
    // Both sides give up the same 500 units, though the ad is only on the right, so the panel
    // stays centred.
    margins.left = margins.right = PLACE_BESIDE.x + SIDE_MARGIN;
  } else {
    // A square window comes here too. The ad sits above the banner, and the panel's bottom margin
    // grows by the ad's height and a gap.
    Anchor(place, At::Bottom, {0, Theme::BANNER_HEIGHT + Theme::GAP}, PLACE_BELOW);
    margins.bottom += PLACE_BELOW.y + Theme::GAP;
  }
  Stretch(panelHolder, margins);
}

}  // namespace

void NativeImmersFollowDevice::OnEnable() { StartRoutine(ShowNativeImmersiveRoutine(), SHOW_ROUTINE); }

void NativeImmersFollowDevice::OnStart() {
  AddEventListener(this, GameEvent::SHOW_NATIVE_IMMER, &NativeImmersFollowDevice::ShowNativeImmersive);
  AddEventListener(this, GameEvent::HIDE_NATIVE_IMMER, &NativeImmersFollowDevice::HideNativeImmersiveAction);
}

void NativeImmersFollowDevice::OnDestroy() {
  RemoveEventListener(this, GameEvent::SHOW_NATIVE_IMMER, &NativeImmersFollowDevice::ShowNativeImmersive);
  RemoveEventListener(this, GameEvent::HIDE_NATIVE_IMMER, &NativeImmersFollowDevice::HideNativeImmersiveAction);
}

Routine NativeImmersFollowDevice::ShowNativeImmersiveRoutine() {
  // The three layout references must be set before this wait is over, since showing dereferences
  // them all. `AddImmersiveAd` sets them right after adding the component.
  co_await Seconds{delayTimeShowNativeImmersive};
  ShowNativeImmersive();
  if (!isApplyDelayTimeHide) co_return;

  Log::Info("<color=red>qev_delayTimeHideNativeImmersive: {}</color>", ToText(delayTimeHideNativeImmersive));
  co_await Seconds{delayTimeHideNativeImmersive};
  HideNativeImmersiveActionDelay();
}

void NativeImmersFollowDevice::ShowNativeImmersive() {
  // All go off first, so a changed layout name does not leave two objects on. A name that matches
  // none of the three leaves all of them off.
  SwitchLayoutsOff();
  Log::Info("<color=green>qev_ShowNativeImmersive</color>");
  const std::string& layout = GameConfig::Static().nativeImmerivelayout;
  if (layout == "h464") nativeImmerLayoutH464->SetActive(true);
  if (layout == "W600") nativeImmerLayoutW600->SetActive(true);
  if (layout == "w300") nativeImmerLayoutW300->SetActive(true);
}

void NativeImmersFollowDevice::HideNativeImmersiveAction() {
  HideAd();
  Log::Info("<color=red>qev_HideNativeImmersive</color>");
}

void NativeImmersFollowDevice::HideNativeImmersiveActionDelay() {
  HideAd();
  Log::Info("<color=red>qev_HideNativeImmersiveDelay</color>");
}

void NativeImmersFollowDevice::HideAd() {
  // Without this, a hide during the first wait would be undone when the routine went on to show
  // the ad.
  StopRoutine(SHOW_ROUTINE);
  SwitchLayoutsOff();
  if (const auto controller = NativeImmersiveController::Instance()) controller->Hide();
}

void NativeImmersFollowDevice::SwitchLayoutsOff() {
  for (const auto& layout : {nativeImmerLayoutH464, nativeImmerLayoutW600, nativeImmerLayoutW300}) {
    layout->SetActive(false);
  }
}

Ref<NativeImmersFollowDevice> AddImmersiveAd(const PopupParts& frame) {
  const Ref<SceneObject> place = AddLayer(frame.root, "ImmersivePlace");
  const auto placement = place->Add<NativeImmersFollowDevice>();
  placement->nativeImmerLayoutH464 = AddLayout(place, NativeImmersiveTemplate::H464, 0);
  placement->nativeImmerLayoutW600 = AddLayout(place, NativeImmersiveTemplate::W600, 0.08f);
  placement->nativeImmerLayoutW300 = AddLayout(place, NativeImmersiveTemplate::W300, 0.16f);

  const Ref<RectTransform> screen = frame.root->Get<RectTransform>();
  screen->onResized.Add(placement, [screen, holder = frame.content->Parent(), place] {
    // Comes first, as it changes the place that the ad lies in; an ad already on show is then
    // sized again.
    ShareScreen(screen->Size(), holder, place);
    const Ref<NativeImmersiveView> shown = place->GetInChildren<NativeImmersiveView>();
    if (shown && shown->IsActiveAndEnabled()) shown->ResetSize();
  });
  return placement;
}

}  // namespace Kettlemoor

/*
 * Builds the splash screen: a background with its parade, a floating logo and a progress bar.
 * MakeSplash adds them from back to front on one canvas, then attaches the SplashLoading component
 * and hands it the bar. The figures are children of the background, so they scale and move with
 * it.
 */
#include "game/ui/loading/SplashLoading.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "widgets/Displays.h"
#include "widgets/SortingOrder.h"

namespace Kettlemoor {
namespace {

// Someone on the carpet, in the background's own pixels from its middle. A negative scale faces left.
struct Figure {
  const char* skeleton;
  const char* animation;
  Vec2 feet;
  float scale;
};

// From the horizon to the front.
constexpr Figure PARADE[] = {
    {"creatures/king_dandy_lionel", "idle", {0, -170}, 1.05f},
    {"creatures/tyrannocake_rex", "idle", {-90, -430}, 1.25f},
    {"creatures/flamingelato", "moving", {120, -560}, -1.6f},
    {"creatures/toastoad", "moving", {-175, -790}, 2},
    {"creatures/sockodile", "moving", {215, -850}, -2},
};

constexpr float LANDSCAPE_DROP = 80;  // Keeps the parade clear of the logo.

// The background and what stands on it, scaled as one to cover the window.
Ref<SceneObject> AddStage(Ref<Canvas> canvas) {
  const auto stage = AddImage(canvas, "ui/splash/background");
  stage->takesPointer = true;
  const Action<> cover{stage, [stage, canvas] {
                         const Vec2 ratio = canvas->GetRect()->Size() / stage->GetRect()->Size();
                         // The larger ratio covers the window: for a window of 1000 by 2000 and a
                         // background of 1000 by 1600 the ratios are 1 and 1.25, so 1.25 is used
                         // and the sides run over the edge.
                         stage->GetObject()->SetLocalScale(std::max(ratio.x, ratio.y));
                         stage->GetRect()->SetAnchoredPosition({0, Screen::Aspect() > 1 ? -LANDSCAPE_DROP : 0});
                       }};
  canvas->GetRect()->onResized.Add(cover);
  // The event reports only later changes of size, so the first fit is made by hand.
  cover();
  return stage->GetObject();
}

void AddFigure(Ref<SceneObject> stage, const Figure& figure) {
  const auto object = Anchor(AddBox(stage, "Figure", Vec2{0}), At::Centre, figure.feet);
  // Only x keeps the sign, or a figure that faces left would also stand on its head: -1.6 gives
  // (-1.6, 1.6).
  object->SetLocalScale({figure.scale, std::abs(figure.scale)});
  const auto graphic = object->Add<SkeletonGraphic>(figure.skeleton);
  graphic->playsInRealTime = true;
  if (const auto entry = graphic->skeleton.State().SetAnimation(0, figure.animation, true)) {
    // Siblings start 0.23 apart: index 2 begins at 0.46.
    entry->trackTime = static_cast<float>(object->SiblingIndex()) * 0.23f;  // Out of step with the others.
  }
}

void AddLogo(Ref<Canvas> canvas) {
  const auto logo = Anchor(AddImage(canvas, "ui/splash/logo"), Vec2{0.5f, 0.84f}, {0, 50})->GetObject();
  // Rises by 18 and sinks back, 0.9 seconds each way; the slogan below is its child and moves
  // along.
  Tweens::AnchoredMove(logo, logo->AnchoredPosition() + Vec2{0, 18}, 0.9f)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::FOREVER, LoopType::Yoyo)
      .SetRealTime();
  Anchor(AddLabel(logo, "Buy them. Guard them. Steal them!", Theme::Outlined.Sized(50)), At::Bottom, {0, -44});
}

}  // namespace

Ref<SplashLoading> MakeSplash() {
  Ref<SplashLoading> splash;
  Assemble([&] {
    const auto canvas = MakeCanvas("Splash", SortingOrder::SPLASH);
    const auto stage = AddStage(canvas);
    for (const Figure& figure : PARADE) AddFigure(stage, figure);
    AddLogo(canvas);

    const BarParts bar = Anchor(AddProgressBar(canvas, {820, 84}, "ui/bar_fill_yellow"), At::Bottom, {0, 70});
    bar.label->SetText("0%");
    splash = canvas->GetObject()->Add<SplashLoading>();
    // LoadingAction gives up if either of these two is missing a frame after it starts.
    splash->loadingImage = bar.fill;
    splash->txtLoading = bar.label;
  });
  return splash;
}

}  // namespace Kettlemoor

/*
 * Runs a timed bar over a room change. Showing the object triggers OnEnable, which resets the
 * flag, marks the game as loading and starts the tween; Finish then hides the screen and tells the
 * listeners. Nothing here waits for the room itself: the transition is over when its time is up.
 */
#include "game/ui/loading/TransitionLoading.h"

#include "app/gameplay/GameManager.h"
#include "engine/tween/Tweens.h"
#include "game/ui/controls/Scroller.h"
#include "sdk/uisystem/UIPanel.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {
namespace {

struct Loading {
  bool completed = false;
};

}  // namespace

bool TransitionLoading::IsLoadingCompleted() { return PerRun<Loading>().completed; }

void TransitionLoading::OnCreate() {
  SingletonComponent::OnCreate();
  Show(false);
}

void TransitionLoading::Show(float duration) {
  // Set first, because Show(true) enables the object and OnEnable reads the duration for its
  // tween. A later Show(true) uses the same duration again.
  SetLoadingDuration(duration);
  Show(true);
}

void TransitionLoading::OnEnable() {
  PerRun<Loading>().completed = false;
  ShowProgress(0);
  GameManager::I()->gameplayStatus = eGamePlayState::loading;
  filling_ = Tweens::Value(this, 0.0f, 1.0f, loadingDuration, [this](float fill) { ShowProgress(fill); })
                 .SetEase(Ease::OutQuad)
                 .OnComplete({this, &TransitionLoading::Finish});
}

void TransitionLoading::ShowProgress(float fill) {
  loadingImage->SetFillAmount(fill);
  txtLoading->SetText(fmt::format("{}%", RoundToInt(loadingImage->FillAmount() * 100)));
}

void TransitionLoading::Finish() {
  ShowProgress(1);
  Show(false);
  PerRun<Loading>().completed = true;
  // The event comes last: a listener may show the screen again, which resets the flag, and nothing
  // after this line overwrites it.
  LoadCompletedAction();
}

Ref<SceneObject> MakeTransitionLoading() {
  const Ref<SceneObject> root = MakeCanvas("TransitionLoading", static_cast<int>(UICanvasLayer::Overlay))->GetObject();
  const auto scroller = root->Add<Scroller>();
  scroller->rawImage = AddPattern(root);
  scroller->x = scroller->y = 0.2f;

  const auto column = Anchor(AddColumn(root, 40), At::Centre, {0, Theme::BANNER_HEIGHT / 2}, {800, FIT});
  const Ref<SceneObject> emblem = AddBox(column, "Emblem", Vec2{400});
  AddImage(emblem, "ui/rays", Vec2{720})->SetAlpha(0.3f);
  AddIcon(emblem, "door", 320);
  AddLabel(column, "Finding a new room...", Theme::Title);
  const BarParts bar = AddProgressBar(column, {FILL, 84}, "ui/bar_fill_yellow");

  const auto screen = root->Add<TransitionLoading>();
  screen->loadingImage = bar.fill;
  screen->txtLoading = bar.label;
  return root;
}

}  // namespace Kettlemoor

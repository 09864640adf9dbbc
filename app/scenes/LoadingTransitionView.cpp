/*
 * Builds the loading screen: a canvas kept across scenes, a cover with parts for three looks, and
 * an animator whose states redraw that cover. For each type an in state and an out state call Pose
 * with a presence between 0 and 1, and their events call back into the manager. A separate idle
 * state hides the cover. AddCover must run before the states are added, since they copy its
 * references.
 */
#include "app/scenes/LoadingTransitionManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "widgets/Displays.h"
#include "widgets/SortingOrder.h"

namespace Kivra::inline SceneSystem {
namespace {

using Transition = LoadingTransitionManager;
using Type = Transition::TransitionType;

constexpr float SECONDS = 0.4f;

// No tween, since activating a scene discards them all.
class Spinner : public Component {
 protected:
  void OnUpdate() override { Self().SetLocalRotation(Self().LocalRotation() - 300 * Time::RealDelta()); }
};

struct Cover {
  // Presence 0 is the cover gone and 1 fully there. Zoom keeps the alpha at 1 and grows the disc
  // and logo instead; the two fades change the alpha and leave the logo at full size.
  void Pose(Type type, float presence) const {
    const bool zooms = type == Type::Zoom;
    root->SetActive(true);
    root->Get<CanvasGroup>()->SetAlpha(zooms ? 1 : presence);
    pattern->SetActive(!zooms);
    disc->SetActive(zooms);
    bar->SetActive(type == Type::FadeProgress);
    spinner->SetActive(type == Type::FadeIconLoading);
    // A centred circle as wide as the diagonal just reaches the corners, and 1.1 adds a margin.
    // For a cover of 1920 by 1080 the diagonal is about 2203, so the disc ends at about 2423; at
    // presence 0.5 the easing gives 0.25 and a size of about 606.
    const float diagonal = Length(root->Get<RectTransform>()->Size());
    disc->Get<RectTransform>()->SetSize(Vec2{1.1f * diagonal * Evaluate(Ease::InQuad, presence)});
    logo->SetLocalScale(zooms ? Evaluate(Ease::InCubic, presence) : 1);
  }

  Ref<SceneObject> root, pattern, disc, logo, bar, spinner;
};

Cover AddCover(Transition& transition) {
  Cover cover;
  cover.root = Hidden(Named(AddBlocker(transition.GetObject(), Colors::Clear), "Cover"))->GetObject();
  cover.root->Add<CanvasGroup>();
  cover.pattern = AddPattern(cover.root)->GetObject();
  const auto disc = AddImage(cover.root, "ui/disc");
  disc->SetColor(Theme::Night);
  cover.disc = disc->GetObject();
  cover.logo = Anchor(AddImage(cover.root, "ui/splash/logo", {820, 305}), At::Centre, {0, 100})->GetObject();
  // Shares its place with the bar below; Pose shows at most one of the two.
  cover.spinner = Anchor(AddIcon(cover.root, "refresh", 140), At::Centre, {0, -200})->GetObject();
  cover.spinner->Add<Spinner>();

  const BarParts bar = Anchor(AddProgressBar(cover.root, {760, 64}), At::Centre, {0, -200});
  cover.bar = bar.root;
  // The inset of 10 on each side leaves 64 - 20 = 44 of the bar's height, the height given to the
  // fill below.
  const auto groove = Stretch(AddLayer(bar, "Groove"), All(10));
  groove->SetSiblingIndex(0);
  bar.fill->GetObject()->SetParent(groove, false);
  transition.fillProgressImage = Anchor(bar.fill, At::Centre, {}, {FILL, 44});
  transition.percentTxt = bar.label;
  transition.versionTxt = Anchor(AddLabel(cover.root, "", Theme::Small), At::Bottom, {0, 40});
  return cover;
}

// The number is the enum value plus one, so FadeProgress, value 1, gets LoadingTransitionInType2
// and LoadingTransitionOutType2. Zoom's names are the ones RunningInfo falls back to.
void AddAnimations(Ref<Transition> transition, const Cover& cover, Type type) {
  const int number = static_cast<int>(type) + 1;
  const Transition::TransitionInfo info{type, fmt::format("LoadingTransitionInType{}", number),
                                        fmt::format("LoadingTransitionOutType{}", number)};
  transition->listTransitionInfo.push_back(info);
  // The pose captures the cover by value, as the local in MakeLoadingTransition is gone when the
  // animation plays.
  transition->animator->AddState({.name = info.nameAnimIn,
                                  .duration = SECONDS,
                                  .pose = [=](float seconds) { cover.Pose(type, seconds / SECONDS); },
                                  .events = {{0, {transition, &Transition::StartLoadingInAnimEvent}},
                                             {SECONDS, {transition, &Transition::EndLoadingInAnimEvent}}}});
  transition->animator->AddState({.name = info.nameAnimOut,
                                  .duration = SECONDS,
                                  .pose = [=](float seconds) { cover.Pose(type, 1 - seconds / SECONDS); },
                                  .events = {{0, {transition, &Transition::StartLoadingOutAnimEvent}},
                                             {SECONDS, {transition, &Transition::EndLoadingOutAnimEvent}}}});
}

}  // namespace

Ref<LoadingTransitionManager> MakeLoadingTransition() {
  Ref<Transition> transition;
  Assemble([&] {
    const auto root = MakeCanvas("LoadingTransition", SortingOrder::SCENE_TRANSITION)->GetObject();
    root->KeepAcrossScenes();
    transition = root->Add<Transition>();
    const Cover cover = AddCover(*transition);
    transition->animator = root->Add<Animator>();
    transition->animator->AddState(
        {.name = transition->nameAnimIdle, .pose = [=](float) { cover.root->SetActive(false); }});
    for (const Type type : {Type::Zoom, Type::FadeProgress, Type::FadeIconLoading})
      AddAnimations(transition, cover, type);
  });
  return transition;
}

}  // namespace Kivra::inline SceneSystem

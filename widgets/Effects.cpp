/*
 * Adds motion to the interface in two ways: Animator states whose pose functions set scale and
 * rotation from the time, and particle graphics described by their settings. A state that names
 * itself as the next one loops, so its pose has to end where it began. AddStage combines rays and
 * sparkles behind a mask.
 */
#include "widgets/Effects.h"

#include "engine/tween/Ease.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Mask.h"

namespace Widgets {
namespace {

constexpr float RAY_TURN_SECONDS = 24;
constexpr float SPRING_SECONDS = 0.5f;
constexpr float SWAY_SECONDS = 2.4f;

Ref<ParticleGraphic> AddParticles(Element parent, std::string name, ParticleSettings settings) {
  // The box has no size, so particles start from the parent's centre unless the settings give an
  // area.
  return Anchor(AddBox(parent, std::move(name), Vec2{0}), At::Centre)->Add<ParticleGraphic>(std::move(settings));
}

}  // namespace

Ref<SceneObject> AddRays(Element parent, float size, Color color) {
  const Ref<SceneObject> rays = Anchor(AddBox(parent, "Rays", Vec2{size}), At::Centre);
  AddImage(rays, "ui/rays", Vec2{size})->SetColor(color);
  AddImage(rays, "ui/glow", Vec2{size * 0.7f})->SetColor(color);
  // Six seconds make a quarter turn. The full turn at the end looks the same as the start, so the
  // loop shows no jump.
  const auto turn = [rays](float time) { rays->SetLocalRotation(-360 * time / RAY_TURN_SECONDS); };
  rays->Add<Animator>()->AddState({.name = "turn", .duration = RAY_TURN_SECONDS, .pose = turn, .next = "turn"});
  return rays;
}

Ref<ParticleGraphic> AddConfetti(Element parent) {
  using namespace Theme;
  // The pieces leave in one burst in a wide fan, and then drag slows them and gravity pulls them
  // down. They fade only towards the end of their lives.
  return AddParticles(parent, "Confetti",
                      {.sprite = "effects/confetti",
                       .startBurst = 110,
                       .lifetime = {1.8f, 3},
                       .direction = {10, 170},
                       .speed = {500, 2000},
                       .gravity = {0, -900},
                       .drag = 2.2f,
                       .rotation = {0, 360},
                       .spin = {-420, 420},
                       .size = {26, 46},
                       .alphaOverLife = {1, 1, 1, 0},
                       .palette = {Red, Orange, Yellow, Lime, Sky, Purple, Pink}});
}

Ref<ParticleGraphic> AddSparkles(Element parent, Vec2 area) {
  return AddParticles(parent, "Sparkles",
                      {.sprite = "effects/sparkle",
                       .rate = 7,
                       .area = area,
                       .lifetime = {0.7f, 1.3f},
                       .size = {28, 64},
                       .sizeOverLife = {0, 1, 0},
                       .alphaOverLife = {1},
                       .palette = {Theme::White, Theme::Yellow}});
}

void ShowOff(Element element) {
  const auto spring = [element](float time) {
    element->SetLocalScale(Evaluate(Ease::OutBack, time / SPRING_SECONDS, 2.6f));
    // Undoes any tilt left over from swaying when the spring starts again.
    element->SetLocalRotation(0);
  };
  const auto sway = [element](float time) {
    // The phase goes round once per sway and the scale uses twice that, giving two breaths to each
    // tilt left and right. At 0.3 seconds the scale is 0.98 by 1.03, and at 0.6 the tilt peaks at
    // 3 degrees. Both start from rest, where the spring ends.
    const float phase = 360 * DEG_TO_RAD * time / SWAY_SECONDS;
    element->SetLocalScale(1.0f + Vec2{-0.02f, 0.03f} * std::sin(2 * phase));
    element->SetLocalRotation(3 * std::sin(phase));
  };
  const auto animator = element->Add<Animator>();
  animator->AddState({.name = "spring", .duration = SPRING_SECONDS, .pose = spring, .next = "sway"});
  animator->AddState({.name = "sway", .duration = SWAY_SECONDS, .pose = sway, .next = "sway"});
}

Ref<SceneObject> AddStage(Element parent, float height, Color light) {
  const auto well = Named(AddImage(parent, "ui/well_dark", {FILL, height}), "Stage");
  // Inset from the well's rim, so that the mask cuts off the rays, 1000 units across, before they
  // cover it.
  const Ref<SceneObject> inside = Stretch(AddLayer(well, "Inside"), All(12));
  inside->Add<Mask>();
  AddRays(inside, 1000, light.WithAlpha(0.4f));
  AddSparkles(inside, {700, height * 0.8f});
  return inside;
}

}  // namespace Widgets

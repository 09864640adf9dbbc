/*
 * Builds an emote bubble from two objects: a root for others to place and scale, and a child with
 * the picture and its motion. Scale, rotation and bob follow from the age alone, which restarts
 * whenever the object is enabled, so a reused bubble pops up afresh. The sideways place is the one
 * part that carries over from frame to frame.
 */
#include "game/gameplay/emote/EmoteBubble.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "game/gameplay/player/BasePlayerController.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr float POP_SECONDS = 0.3f;
constexpr float POP_OVERSHOOT = 3;
constexpr float POP_RISE = 0.9f;
constexpr float SHRINK_SECONDS = 0.15f;
constexpr float WOBBLE_DEGREES = 16;
constexpr float BOB_HEIGHT = 0.05f;
constexpr Vec2 BESIDE_LOOT{1.9f, -2};  // Clear of a creature that is carried overhead, and below its labels.
constexpr float SLIDE_RATE = 18;
constexpr int OVER_ALL_LABELS = 100;

// It moves a child of the bubble, since the bubble's own place and scale are its character's to set.
class BubbleMotion : public Component {
 public:
  // The duration here times just the shrinking. Whoever shows the bubble has to hide it after the
  // same time.
  explicit BubbleMotion(float duration) : duration_(duration) {}

 protected:
  void OnEnable() override { ShowAt(age_ = 0); }
  void OnUpdate() override {
    const auto character = GetInParent<BasePlayerController>();
    const Vec2 wanted = character && character->isCarrying ? BESIDE_LOOT : Vec2{0};
    // The first update jumps to the wanted place, since a reused bubble still holds its last one.
    // Later updates slide: at 60 frames a second, 18 / 60 closes 0.3 of the gap per frame.
    place_ = age_ == 0 ? wanted : Lerp(place_, wanted, SLIDE_RATE * Time::Delta());
    ShowAt(age_ += Time::Delta());
  }

 private:
  void ShowAt(float age) {
    const float popped = Clamp01(age / POP_SECONDS);
    // Stays 1 until the last 0.15 seconds. With a duration of 2, shrinking starts at age 1.85 and
    // is halfway in time at 1.925.
    const float remaining = Clamp01((duration_ - age) / SHRINK_SECONDS);
    const float rise = (Evaluate(Ease::OutCubic, popped) - 1) * POP_RISE;
    Self().SetLocalScale(Evaluate(Ease::OutBack, popped, POP_OVERSHOOT) * Evaluate(Ease::OutQuad, remaining));
    Self().SetLocalPosition(place_ + Vec2{0, rise + BOB_HEIGHT * std::sin(5 * age)});
    Self().SetLocalRotation(WOBBLE_DEGREES * std::exp(-3 * age) * std::sin(16 * age));
  }

  float duration_;
  float age_ = 0;
  Vec2 place_{0};
};

}  // namespace

Ref<SceneObject> MakeEmoteBubble(const Sprite& picture, float duration) {
  const auto bubble = SceneObject::Create(picture.Name());
  const auto face = SceneObject::Create("Picture", bubble);
  face->Add<SpriteRenderer>(picture, SortingLayer::Labels, OVER_ALL_LABELS);
  face->Add<BubbleMotion>(duration);
  return bubble;
}

}  // namespace Kettlemoor::GamePlay

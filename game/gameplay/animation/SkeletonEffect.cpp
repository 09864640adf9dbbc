/*
 * Builds effect objects that start hidden and play a skeleton animation when activated. The two
 * makers share one helper and differ in animation and ending, and `OnEnable` does the playing.
 */
#include "game/gameplay/animation/SkeletonEffect.h"

#include "app/audio/AudioController.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace Kettlemoor::GamePlay {
namespace {

Ref<SceneObject> MakeHiddenSkeleton(std::string name, SkeletonAsset skeleton, Ref<SceneObject> parent, Vec2 place) {
  const auto object = SceneObject::Create(std::move(name), parent, place);
  // Switched off before the makers add `SkeletonEffect`, so its `OnEnable` waits for the first
  // showing.
  object->SetActive(false);
  object->Add<SkeletonRenderer>(std::move(skeleton))->sortingLayer = SortingLayer::Effects;
  return object;
}

}  // namespace

void SkeletonEffect::OnEnable() {
  AnimationState& state = Get<SkeletonRenderer>()->skeleton.State();
  state.ClearTracks();  // Or it would fade in from where the last showing ended.
  const auto entry = state.SetAnimation(0, animation_, ending_ == Ending::Loop);
  // Only `SwitchOff` listens for the end. `Hold` also plays once, but leaves the object active.
  // Each showing sets a new entry, so the callback is added again.
  if (entry && ending_ == Ending::SwitchOff) entry->onComplete.Add(this, [this] { Self().SetActive(false); });
  if (!sound.empty()) AudioController::PlaySound(sound);
}

Ref<SceneObject> MakeLoopingEffect(std::string name, SkeletonAsset skeleton, Ref<SceneObject> parent, Vec2 place) {
  const auto effect = MakeHiddenSkeleton(std::move(name), std::move(skeleton), parent, place);
  effect->Add<SkeletonEffect>("idle", SkeletonEffect::Ending::Loop);
  return effect;
}

Ref<SceneObject> MakeBurstEffect(std::string name, SkeletonAsset skeleton, Ref<SceneObject> parent, Vec2 place) {
  const auto effect = MakeHiddenSkeleton(std::move(name), std::move(skeleton), parent, place);
  effect->Add<SkeletonEffect>("burst", SkeletonEffect::Ending::SwitchOff);
  return effect;
}

}  // namespace Kettlemoor::GamePlay

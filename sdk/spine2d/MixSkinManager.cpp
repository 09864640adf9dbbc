/*
 * Drives whichever skeleton the caller passes in, from one shared component. Most setters wrap
 * their change in a step and hand it to `Defer`, which starts a `WaitSkeleton` routine that runs
 * the step once the skeleton has its data. Sorting changes go through `DeferOnRenderer`, which
 * adds a lookup of the renderer. The skin, playback and fade work itself lies in `SkeletonSteps`;
 * this code decides when it runs and on what.
 */
#include "sdk/spine2d/MixSkinManager.h"

#include "sdk/core/KivraLogger.h"

namespace Kivra::Extensions::Spine2D {

using namespace SkeletonSteps;

// Activity is checked here once, not again when the step runs. An empty reference is never active
// and its `IsUI` is false, so passing `ske.IsUI()` as the override still starts no routine for it.
void MixSkinManager::Defer(const SkeletonRef& ske, Step step, bool evenIfInactive) {
  if (ske.IsActive() || evenIfInactive) StartRoutine(WaitSkeleton(ske, std::move(step)));
}

// Takes both arguments by value, because the routine outlives the call that started it. The wait
// also ends when the skeleton is gone, since `IsReady` would then stay false; the second test
// drops the step in that case.
Routine MixSkinManager::WaitSkeleton(SkeletonRef ske, Step step) {
  co_await Until([&] { return !ske || ske.IsReady(); });
  if (ske) step(*ske);
}

void MixSkinManager::DeferOnRenderer(const SkeletonRef& ske, std::function<void(Renderer&)> change) {
  Defer(ske, [=](Skeleton&) {
    if (const auto renderer = ske.GetObject()->Get<SkeletonRenderer>()) return change(*renderer);
    KivraLogger::LogError("MeshRenderer is null");
  });
}

void MixSkinManager::SetSkinSkeleton(SkeletonRef ske, const Names& nameSkins) {
  const auto mix = [=](Skeleton& skeleton) { ComposeSkin(skeleton, nameSkins); };
  Defer(ske, mix, ske.IsUI());
}

void MixSkinManager::SetSkeletonDataAsset(SkeletonRef ske, const SkeletonAsset& asset, const Names& nameSkins) {
  Defer(ske, [=, this](Skeleton& skeleton) {
    // The swap comes first because the skin names are looked up in the new data. A world skeleton
    // gets the full mix within this step. A UI one gets it through a second wait and wears the
    // first skin until then.
    SwapData(skeleton, asset, nameSkins);
    ske.IsUI() ? SetSkinSkeleton(ske, nameSkins) : ChangeSkinSkeleton(ske, nameSkins);
  });
}

void MixSkinManager::SetAnimation(SkeletonRef ske, const std::string& name, bool loop, float timeScale,
                                  Action<> callBack, Action<> callBackStart) {
  Defer(ske, Play(name, {loop, timeScale, callBack, callBackStart}));
}

void MixSkinManager::SetAnimationWithMixDuration(SkeletonRef ske, const std::string& name, bool loop, float timeScale,
                                                 float mixDuration, Action<> callBack, Action<> callBackStart) {
  Defer(ske, Play(name, {loop, timeScale, callBack, callBackStart, mixDuration}));
}

void MixSkinManager::SetAnimationLoopCount(SkeletonRef ske, const std::string& name, int loopCount, float timeScale,
                                           Action<> callBack, Action<> callBackStart) {
  Defer(ske, PlayCounted(name, loopCount, timeScale, callBack, callBackStart));
}

void MixSkinManager::AddAnimation(SkeletonRef ske, const std::string& animation, bool loop, int trackIndex,
                                  float timeScale, Action<> callBack, Action<> callBackStart) {
  Defer(ske, Queue(animation, trackIndex, {loop, timeScale, callBack, callBackStart}));
}

void MixSkinManager::SetAnimationStateEvent(SkeletonRef ske, AnimationEventHandler handler) {
  Defer(ske, [=](Skeleton& skeleton) { skeleton.State().onEvent.Add(handler); });
}

void MixSkinManager::SetTimeScaleMain(SkeletonRef ske, float value) {
  Defer(ske, [=](Skeleton& skeleton) { skeleton.timeScale = value; });
}

void MixSkinManager::SetTimeScaleCurrentAnim(SkeletonRef ske, float value) { Defer(ske, SetTrackTimeScale(0, value)); }

void MixSkinManager::ClearAllTrack(SkeletonRef ske) {
  const auto clear = [=](Skeleton& skeleton) {
    skeleton.State().ClearTracks();
    if (!ske.IsUI()) skeleton.SetToSetupPose();
  };
  Defer(ske, clear, ske.IsUI());
}

void MixSkinManager::ClearTrack(SkeletonRef ske, int id) {
  Defer(ske, [=](Skeleton& skeleton) { skeleton.State().ClearTrack(id); });
}

void MixSkinManager::ClearTrackAdd(SkeletonRef ske) { Defer(ske, ClearAddedTracks); }

void MixSkinManager::SetOrderLayer(SkeletonRef ske, int value) {
  DeferOnRenderer(ske, [=](Renderer& renderer) { renderer.sortingOrder = value; });
}

void MixSkinManager::SetSortingLayer(SkeletonRef ske, const std::string& value) {
  DeferOnRenderer(ske, [=](Renderer& renderer) { SkeletonSteps::SetSortingLayer(renderer, value); });
}

void MixSkinManager::SetOpacity(SkeletonRef ske, float value) {
  Defer(ske, [=](Skeleton& skeleton) { skeleton.color.a = value; });
}

void MixSkinManager::SetScaleSkeleton(SkeletonRef ske, Vec2 scale) {
  Defer(ske, [=](Skeleton& skeleton) { skeleton.scale = scale; });
}

// Only one axis is written when the step runs, so the other keeps the value it has by then, and
// pending X and Y changes do not undo each other.
void MixSkinManager::SetScaleSkeletonX(SkeletonRef ske, float scale) {
  Defer(ske, [=](Skeleton& skeleton) { skeleton.scale.x = scale; });
}

void MixSkinManager::SetScaleSkeletonY(SkeletonRef ske, float scale) {
  Defer(ske, [=](Skeleton& skeleton) { skeleton.scale.y = scale; });
}

// The step writes through `ske` because the setting belongs to the renderer, not to its skeleton.
// `WaitSkeleton` has already checked that the component still exists.
void MixSkinManager::SetMaskInteraction(Ref<SkeletonRenderer> ske, MaskInteraction maskInteraction) {
  Defer(ske, [=](Skeleton&) { ske->maskInteraction = maskInteraction; });
}

void MixSkinManager::SetMaskable(Ref<SkeletonGraphic> ske, bool value) {
  Defer(ske, [=](Skeleton&) { ske->maskable = value; });
}

void MixSkinManager::SetColorSkeletonSlot(SkeletonRef ske, const Names& nameSlots, Color color) {
  Defer(ske, [=](Skeleton& skeleton) { SetSlotColors(skeleton, nameSlots, color); });
}

void MixSkinManager::SetColorSkeleton(Ref<SkeletonGraphic> ske, Color color) {
  Defer(ske, [=](Skeleton&) { ske->SetColor(color); });
}

void MixSkinManager::ChangeSkinSkeleton(SkeletonRef ske, const Names& nameSkins) {
  if (ske) ComposeSkin(*ske, nameSkins);
}

// Activity is required of both kinds at the start. After that `subject` decides each frame: when
// it gives null, the fade ends without running `callBack`.
void MixSkinManager::SetFadeOpacity(SkeletonRef ske, float value, float speed, Action<> callBack) {
  if (!ske.IsActive()) return;
  // A world skeleton goes on fading while its object is inactive.
  const auto subject = [ske] { return ske && (ske.IsActive() || !ske.IsUI()) ? &*ske : nullptr; };
  StartRoutine(Fade(subject, value, speed, std::move(callBack)));
}

MaskInteraction MixSkinManager::GetMaskInteraction(Ref<SkeletonRenderer> ske) {
  return ske ? ske->maskInteraction : MaskInteraction::None;
}

bool MixSkinManager::HasAnimation(SkeletonRef ske, const std::string& name) {
  return SkeletonSteps::HasAnimation(ske, name);
}

// Looks at track 0 only, the one that `Play` uses, so an animation on an added track does not
// count.
bool MixSkinManager::IsCurrentAnimation(SkeletonRef ske, const std::string& name) {
  const auto entry = ske ? ske->State().Current(0) : nullptr;
  return entry && entry->Animation().name == name;
}

float MixSkinManager::GetTimeDurationOfAnimation(Ref<SkeletonRenderer> ske, const std::string& name) {
  return DurationOf(ske, name);
}

float MixSkinManager::GetDurationOfAnimation(Ref<SkeletonGraphic> ske, const std::string& name) {
  return DurationOf(ske, name);
}

bool MixSkinManager::IsSameSkeletonDataAsset(SkeletonRef ske, const SkeletonAsset& dataAsset) {
  return ske && ske->Asset() == dataAsset;
}

}  // namespace Kivra::Extensions::Spine2D

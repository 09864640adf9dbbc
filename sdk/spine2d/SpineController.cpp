/*
 * Controls the one skeleton that a subclass returns from `Driven`. Playback, skin and data changes
 * become steps that `Defer` hands to a `WaitSkeleton` routine, while the other operations check
 * `HaveSkeleton` and touch the skeleton directly. `currentAnimationState` links the playing
 * methods: `RequestAnimation` records the name there, and two of them compare against it to avoid
 * restarting the same animation.
 */
#include "sdk/spine2d/SpineController.h"

namespace Kivra::Extensions::Spine2D {

using namespace SkeletonSteps;

bool SpineController::Defer(Step step) {
  if (!Self().IsActiveInHierarchy()) return false;
  StartRoutine(WaitSkeleton(std::move(step)));
  return true;
}

// `Driven` is asked anew at each check, so a step requested before a skeleton is assigned waits
// for it and runs on whichever one is ready then.
Routine SpineController::WaitSkeleton(Step step) {
  co_await Until([this] { return Driven().IsReady(); });
  step(*Driven());
}

// The name is recorded as soon as the step is accepted, before it plays, so a repeated
// `SetAnimation` is skipped even while the first still waits. A refused request leaves the old
// name, and the same animation can be asked for again later.
void SpineController::RequestAnimation(const std::string& name, Step play) {
  if (Defer(std::move(play))) currentAnimationState = name;
}

void SpineController::SetAnimation(const std::string& name, bool loop, float timeScale, Action<> callBack,
                                   Action<> callBackStart) {
  if (name == currentAnimationState) return;
  const Step play = Play(name, {loop, timeScale, callBack, callBackStart});
  RequestAnimation(name, [=](Skeleton& skeleton) {
    if (skeleton.Data().FindAnimation(name)) play(skeleton);  // This form alone keeps quiet about an unknown name.
  });
}

void SpineController::SetAnimationWithMixDuration(const std::string& name, bool loop, float timeScale,
                                                  float mixDuration, Action<> callBack, Action<> callBackStart) {
  if (name == currentAnimationState) return;
  RequestAnimation(name, Play(name, {loop, timeScale, callBack, callBackStart, mixDuration}));
}

// Makes no comparison with the last name, so the same animation starts over.
void SpineController::SetAnimationLoopSame(const std::string& name, bool loop, float timeScale, Action<> callBack,
                                           Action<> callBackStart) {
  RequestAnimation(name, Play(name, {loop, timeScale, callBack, callBackStart}));
}

void SpineController::SetAnimationWithLoopCount(const std::string& name, int loopCount, float timeScale,
                                                Action<> callBack, Action<> callBackStart) {
  RequestAnimation(name, PlayCounted(name, loopCount, timeScale, callBack, callBackStart));
}

void SpineController::AddAnimation(const std::string& animation, bool loop, int trackIndex, float timeScale,
                                   Action<> callBack, Action<> callBackStart) {
  Defer(Queue(animation, trackIndex, {loop, timeScale, callBack, callBackStart}));
}

void SpineController::SetAnimationStateEvent(AnimationEventHandler handler) {
  if (HaveSkeleton()) Driven()->State().onEvent.Add(std::move(handler));
}

float SpineController::GetTimeDurationOfAnimation(const std::string& name) const { return DurationOf(Driven(), name); }

bool SpineController::HasAnimation(const std::string& name) const {
  return SkeletonSteps::HasAnimation(Driven(), name);
}

float SpineController::TimeScaleMain() const { return HaveSkeleton() ? Driven()->timeScale : 0; }

void SpineController::SetTimeScaleMain(float value) {
  if (HaveSkeleton()) Driven()->timeScale = value;
}

float SpineController::TimeScaleCurrentAnim() const {
  const auto entry = HaveSkeleton() ? Driven()->State().Current(0) : nullptr;
  return entry ? entry->timeScale : 0;
}

// Builds the same step as the deferred overload but runs it on the spot. Pass a float: a lone int
// selects the other overload, which takes it as a track index.
void SpineController::SetTimeScaleCurrentAnim(float value) {
  if (HaveSkeleton()) SetTrackTimeScale(0, value)(*Driven());
}

void SpineController::SetTimeScaleCurrentAnim(int trackIndex, float timeScale) {
  Defer(SetTrackTimeScale(trackIndex, timeScale));
}

void SpineController::ClearTrack() {
  if (!HaveSkeleton()) return;
  // Forgetting the name lets `SetAnimation` start the same animation again after the tracks are
  // cleared.
  ResetAnimationState();
  Driven()->State().ClearTracks();
  Driven()->SetToSetupPose();
}

void SpineController::ClearTrack(int id) {
  if (!HaveSkeleton()) return;
  Driven()->State().ClearTrack(id);
  Driven()->SetToSetupPose();
}

void SpineController::ClearTrackAdd() {
  // With no added track it returns early, so the pose is not reset under the base animation.
  if (!HaveSkeleton() || Driven()->State().TrackCount() <= 1) return;
  ClearAddedTracks(*Driven());
  Driven()->SetToSetupPose();
}

void SpineController::SetSkin(const Names& nameSkins) {
  Defer([=](Skeleton& skeleton) { ComposeSkin(skeleton, nameSkins); });
}

void SpineController::ChangeSkeletonDataAsset(const SkeletonAsset& dataAsset, const Names& nameSkins) {
  Defer([=, this](Skeleton& skeleton) {
    SwapData(skeleton, dataAsset, nameSkins);
    // Runs after the swap so that the names are looked up in the new data. `SetSkin` defers again:
    // with two names, the skeleton wears the first until the mix of both is applied.
    SetSkin(nameSkins);
  });
}

bool SpineController::IsSameSkeletonDataAsset(const SkeletonAsset& skeletonDataAsset) const {
  return HaveSkeleton() && Driven()->Asset() == skeletonDataAsset;
}

float SpineController::Opacity() const { return HaveSkeleton() ? Driven()->color.a : 0; }

void SpineController::SetOpacity(float value) {
  if (HaveSkeleton()) Driven()->color.a = value;
}

// The fade follows whatever `Driven` returns each frame, so it moves on to a replacement skeleton.
// Disabling the controller stops it where it is, without `callBack`.
void SpineController::SetFadeOpacity(float value, float speed, Action<> callBack) {
  const auto subject = [this] { return HaveSkeleton() ? &*Driven() : nullptr; };
  StartRoutine(Fade(subject, value, speed, std::move(callBack)));
}

Vec2 SpineController::ScaleSkeleton() const { return HaveSkeleton() ? Driven()->scale : Vec2{0}; }

void SpineController::SetScaleSkeleton(Vec2 scale) {
  if (HaveSkeleton()) Driven()->scale = scale;
}

void SpineController::SetColorSkeletonSlot(const Names& nameSlots, Color color) {
  if (HaveSkeleton()) SetSlotColors(*Driven(), nameSlots, color);
}

}  // namespace Kivra::Extensions::Spine2D

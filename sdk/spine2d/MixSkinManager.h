#pragma once

#include "sdk/core/SingletonComponent.h"
#include "sdk/spine2d/SkeletonSteps.h"

namespace Kivra::Extensions::Spine2D {

// Mixes skins for, and otherwise drives, skeletons that have no controller of their own. It keeps no state. A missing
// skeleton makes an operation do nothing, and a query read as zero.
class MixSkinManager : public SingletonComponent<MixSkinManager> {
 public:
  // Deferred to a later frame in which the skeleton is ready. They are refused while its object is inactive, except for
  // a UI skeleton's `SetSkinSkeleton` and `ClearAllTrack`; a later deactivation does not drop them.
  void SetSkinSkeleton(SkeletonRef ske, const Names& nameSkins);
  void SetSkeletonDataAsset(SkeletonRef ske, const SkeletonAsset& asset, const Names& nameSkins);
  void SetAnimation(SkeletonRef ske, const std::string& name, bool loop, float timeScale = 1, Action<> callBack = {},
                    Action<> callBackStart = {});
  void SetAnimationWithMixDuration(SkeletonRef ske, const std::string& name, bool loop, float timeScale = 1,
                                   float mixDuration = 0.2f, Action<> callBack = {}, Action<> callBackStart = {});
  void SetAnimationLoopCount(SkeletonRef ske, const std::string& name, int loopCount, float timeScale = 1,
                             Action<> callBack = {}, Action<> callBackStart = {});
  void AddAnimation(SkeletonRef ske, const std::string& animation, bool loop, int trackIndex = 1, float timeScale = 1,
                    Action<> callBack = {}, Action<> callBackStart = {});
  void SetAnimationStateEvent(SkeletonRef ske, AnimationEventHandler handler);
  void SetTimeScaleMain(SkeletonRef ske, float value);
  void SetTimeScaleCurrentAnim(SkeletonRef ske, float value);
  void ClearAllTrack(SkeletonRef ske);  // Also returns a world skeleton to its setup pose.
  void ClearTrack(SkeletonRef ske, int id);
  void ClearTrackAdd(SkeletonRef ske);
  void SetOrderLayer(SkeletonRef ske, int value);
  void SetSortingLayer(SkeletonRef ske, const std::string& value);
  void SetOpacity(SkeletonRef ske, float value);
  void SetScaleSkeleton(SkeletonRef ske, Vec2 scale);
  void SetScaleSkeletonX(SkeletonRef ske, float scale);
  void SetScaleSkeletonY(SkeletonRef ske, float scale);
  void SetMaskInteraction(Ref<SkeletonRenderer> ske, MaskInteraction maskInteraction = MaskInteraction::None);
  void SetMaskable(Ref<SkeletonGraphic> ske, bool value);
  void SetColorSkeletonSlot(SkeletonRef ske, const Names& nameSlots, Color color);
  void SetColorSkeleton(Ref<SkeletonGraphic> ske, Color color);

  // At once.
  void ChangeSkinSkeleton(SkeletonRef ske, const Names& nameSkins);
  void SetFadeOpacity(SkeletonRef ske, float value, float speed = 2, Action<> callBack = {});
  void StopRoutine() { StopAllRoutines(); }  // Every pending step and fade, of every skeleton.

  static Vec2 GetScaleSkeleton(SkeletonRef ske) { return ske ? ske->scale : Vec2{0}; }
  static float GetScaleSkeletonX(SkeletonRef ske) { return GetScaleSkeleton(ske).x; }
  static float GetScaleSkeletonY(SkeletonRef ske) { return GetScaleSkeleton(ske).y; }
  static MaskInteraction GetMaskInteraction(Ref<SkeletonRenderer> ske);
  static bool GetMaskable(Ref<SkeletonGraphic> ske) { return ske && ske->maskable; }
  static bool HasAnimation(SkeletonRef ske, const std::string& name);
  static bool IsCurrentAnimation(SkeletonRef ske, const std::string& name);
  static float GetTimeDurationOfAnimation(Ref<SkeletonRenderer> ske, const std::string& name);
  static float GetDurationOfAnimation(Ref<SkeletonGraphic> ske, const std::string& name);
  static bool IsSameSkeletonDataAsset(SkeletonRef ske, const SkeletonAsset& dataAsset);

 private:
  void Defer(const SkeletonRef& ske, SkeletonSteps::Step step, bool evenIfInactive = false);
  void DeferOnRenderer(const SkeletonRef& ske, std::function<void(Renderer&)> change);
  static Routine WaitSkeleton(SkeletonRef ske, SkeletonSteps::Step step);
};

}  // namespace Kivra::Extensions::Spine2D

#pragma once

#include "sdk/spine2d/SkeletonSteps.h"

namespace Kivra::Extensions::Spine2D {

// Drives one skeleton by names; what the world and UI controllers have in common. A deferred operation waits for a
// later frame in which the skeleton is ready, is refused on an inactive object, and is dropped when the controller is
// disabled. The others act at once; without a skeleton they do nothing and read as zero.
class SpineController : public Component {
 public:
  bool HaveSkeleton() const { return static_cast<bool>(Driven()); }
  const std::string& CurrentAnimationState() const { return currentAnimationState; }  // As last asked for.
  void ResetAnimationState() { currentAnimationState.clear(); }

  // Playing, all deferred. The first two skip the animation that was last asked for. `callBack` runs after each cycle.
  void SetAnimation(const std::string& name, bool loop, float timeScale = 1, Action<> callBack = {},
                    Action<> callBackStart = {});
  void SetAnimationWithMixDuration(const std::string& name, bool loop, float timeScale = 1, float mixDuration = 0.2f,
                                   Action<> callBack = {}, Action<> callBackStart = {});
  void SetAnimationLoopSame(const std::string& name, bool loop, float timeScale = 1, Action<> callBack = {},
                            Action<> callBackStart = {});
  void SetAnimationWithLoopCount(const std::string& name, int loopCount, float timeScale = 1, Action<> callBack = {},
                                 Action<> callBackStart = {});
  void AddAnimation(const std::string& animation, bool loop, int trackIndex = 1, float timeScale = 1,
                    Action<> callBack = {}, Action<> callBackStart = {});

  void SetAnimationStateEvent(AnimationEventHandler handler);
  void HandleAnimationStateEvent(const TrackEntry&, const std::string&) {}  // A handler that ignores every event.
  float GetTimeDurationOfAnimation(const std::string& name) const;
  bool HasAnimation(const std::string& name) const;

  // Time and tracks.
  float TimeScaleMain() const;
  void SetTimeScaleMain(float value);
  float TimeScaleCurrentAnim() const;
  void SetTimeScaleCurrentAnim(float value);
  void SetTimeScaleCurrentAnim(int trackIndex, float timeScale = 1);  // Deferred.
  void ClearTrack();
  void ClearTrack(int id);
  void ClearTrackAdd();

  // Skin and data; the changes are deferred.
  void SetSkin(const Names& nameSkins);
  void ChangeSkeletonDataAsset(const SkeletonAsset& dataAsset, const Names& nameSkins);
  bool IsSameSkeletonDataAsset(const SkeletonAsset& skeletonDataAsset) const;

  // Appearance.
  float Opacity() const;
  void SetOpacity(float value);
  void SetFadeOpacity(float value, float speed = 2, Action<> callBack = {});
  Vec2 ScaleSkeleton() const;
  float ScaleSkeletonX() const { return ScaleSkeleton().x; }
  float ScaleSkeletonY() const { return ScaleSkeleton().y; }
  void SetScaleSkeleton(Vec2 scale);
  void SetScaleSkeletonX(float scale) { SetScaleSkeleton({scale, ScaleSkeletonY()}); }
  void SetScaleSkeletonY(float scale) { SetScaleSkeleton({ScaleSkeletonX(), scale}); }
  void SetColorSkeletonSlot(const Names& nameSlots, Color color);

 protected:
  virtual SkeletonRef Driven() const = 0;
  void OnDisable() override { StopAllRoutines(); }

 private:
  bool Defer(SkeletonSteps::Step step);
  void RequestAnimation(const std::string& name, SkeletonSteps::Step play);
  Routine WaitSkeleton(SkeletonSteps::Step step);

  std::string currentAnimationState;
};

}  // namespace Kivra::Extensions::Spine2D

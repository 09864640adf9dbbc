#pragma once

#include "engine/skeleton/SkeletonGhost.h"
#include "sdk/spine2d/Color32.h"
#include "sdk/spine2d/SpineController.h"

namespace Kivra::Extensions::Spine2D {

// The controller of a skeleton in the world, which also has sorting, a mask setting and a ghost trail.
class SpineAnimationController : public SpineController {
 public:
  void ChangeSpineSkeleton(Ref<SkeletonRenderer> skeleton) { spineSkeleton = meshSkeleton = std::move(skeleton); }

  // The renderer, which is known from the first frame on. A world skeleton draws itself.
  Ref<SkeletonRenderer> MeshSkeleton() const { return meshSkeleton; }
  bool HaveMeshRenderer() const { return static_cast<bool>(meshSkeleton); }
  void ActiveMeshSkeleton(bool value);
  void SetOrderLayer(int value);
  void SetSortingLayer(std::string_view value);
  MaskInteraction SpriteMaskInteraction() const;
  void SetSpriteMaskInteraction(MaskInteraction value);

  // The ghost trail. Each use without one logs an error.
  bool HaveGhost() const;
  bool GhostEnable() const { return HaveGhost() && skeletonGhost->spawning; }
  float GhostSpawnInterval() const { return HaveGhost() ? skeletonGhost->spawnInterval : 0; }
  int GhostSpawnMaximum() const { return HaveGhost() ? skeletonGhost->maximumGhosts : 0; }
  float GhostFadeSpeed() const { return HaveGhost() ? skeletonGhost->fadeSpeed : 0; }
  Color32 GhostColor() const { return HaveGhost() ? Color32::From(skeletonGhost->color) : Color32{}; }
  void SetGhostEnable(bool value) { SetGhost(&SkeletonGhost::spawning, value); }
  void SetGhostSpawnInterval(float value) { SetGhost(&SkeletonGhost::spawnInterval, value); }
  void SetGhostSpawnMaximum(int value) { SetGhost(&SkeletonGhost::maximumGhosts, value); }
  void SetGhostFadeSpeed(float value) { SetGhost(&SkeletonGhost::fadeSpeed, value); }
  void SetGhostColor(Color32 value) { SetGhost(&SkeletonGhost::color, value.ToColor()); }

  Ref<SkeletonRenderer> spineSkeleton;  // When unset, that of this object.
  bool useGhost = false;
  Ref<SkeletonGhost> skeletonGhost;

 protected:
  void OnStart() override;
  SkeletonRef Driven() const override { return spineSkeleton; }

 private:
  template <class T>
  void SetGhost(T SkeletonGhost::*setting, T value) {
    if (HaveGhost()) (*skeletonGhost).*setting = value;
  }

  Ref<SkeletonRenderer> meshSkeleton;
};

}  // namespace Kivra::Extensions::Spine2D

/*
 * Finds the world controller's skeleton at start and applies visibility, sorting and mask settings
 * to it. Without a skeleton the setters do nothing and the mask reads as `None`.
 */
#include "sdk/spine2d/SpineAnimationController.h"

#include "sdk/core/KivraLogger.h"

namespace Kivra::Extensions::Spine2D {

void SpineAnimationController::OnStart() {
  const auto take = [](Ref<SkeletonRenderer>& field, const Ref<SkeletonRenderer>& found) {
    if (!field) field = found;
    if (!field) KivraLogger::LogError("SkeletonAnimation is null");
  };
  // A skeleton assigned beforehand is kept. The order of these calls matters: the mesh falls back
  // to `spineSkeleton`, which the first call may only just have found. If none is found, both log.
  take(spineSkeleton, Get<SkeletonRenderer>());
  take(meshSkeleton, spineSkeleton);
}

void SpineAnimationController::ActiveMeshSkeleton(bool value) {
  if (meshSkeleton) meshSkeleton->visible = value;
}

void SpineAnimationController::SetOrderLayer(int value) {
  if (meshSkeleton) meshSkeleton->sortingOrder = value;
}

void SpineAnimationController::SetSortingLayer(std::string_view value) {
  if (meshSkeleton) SkeletonSteps::SetSortingLayer(*meshSkeleton, value);
}

MaskInteraction SpineAnimationController::SpriteMaskInteraction() const {
  return spineSkeleton ? spineSkeleton->maskInteraction : MaskInteraction::None;
}

void SpineAnimationController::SetSpriteMaskInteraction(MaskInteraction value) {
  if (spineSkeleton) spineSkeleton->maskInteraction = value;
}

bool SpineAnimationController::HaveGhost() const {
  if (!skeletonGhost) KivraLogger::LogError("SkeletonGhost is null");
  return static_cast<bool>(skeletonGhost);
}

}  // namespace Kivra::Extensions::Spine2D

/*
 * Takes the skeleton found on its own object at start when none was assigned, and ignores tints
 * while there is none.
 */
#include "sdk/spine2d/SpineUIAnimationController.h"

#include "sdk/core/KivraLogger.h"

namespace Kivra::Extensions::Spine2D {

void SpineUIAnimationController::OnStart() {
  if (!spineSkeleton) spineSkeleton = Get<SkeletonGraphic>();
  if (!spineSkeleton) KivraLogger::LogError("SkeletonGraphic is null");
}

void SpineUIAnimationController::SetColor(Color32 color) {
  if (spineSkeleton) spineSkeleton->SetColor(color.ToColor());
}

}  // namespace Kivra::Extensions::Spine2D

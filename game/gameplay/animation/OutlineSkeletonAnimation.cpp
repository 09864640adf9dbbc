/*
 * Swaps the renderer's outline between two stored settings.
 */
#include "game/gameplay/animation/OutlineSkeletonAnimation.h"

#include "engine/platform/Log.h"

namespace Kettlemoor {

void OutlineSkeletonAnimation::OnStart() {
  if (!skeletonAnimation) skeletonAnimation = Get<SkeletonRenderer>();
  // Must precede `EnableOutline`, which overwrites the renderer's outline; a value already set is
  // kept for `DisableOutline` to restore.
  if (skeletonAnimation && !normalMaterial) normalMaterial = skeletonAnimation->outline;
  EnableOutline();
}

void OutlineSkeletonAnimation::EnableOutline() {
  Log::Info("<color=red>EnableOutline</color>");
  if (skeletonAnimation) skeletonAnimation->outline = outlineMaterial;
}

void OutlineSkeletonAnimation::DisableOutline() {
  if (skeletonAnimation) skeletonAnimation->outline = normalMaterial;
}

}  // namespace Kettlemoor

/*
 * Takes copies of the skeleton's posed parts at intervals, with the transform of that moment, and
 * draws them as fading silhouettes. The oldest copy is at the front of the queue.
 */
#include "engine/skeleton/SkeletonGhost.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace Engine {

void SkeletonGhost::OnLateUpdate() {
  for (Ghost& ghost : ghosts_) ghost.strength -= fadeSpeed * Time::Delta();
  if (spawning && (untilNextGhost_ -= Time::Delta()) <= 0) {
    // The wait starts over in full, so a long frame leaves one ghost, not several.
    untilNextGhost_ = spawnInterval;
    if (const auto source = Get<SkeletonRenderer>())
      ghosts_.push_back({Self().LocalToWorld(), source->skeleton.Pose()});
  }
  // All ghosts fade equally, so the oldest is the weakest and checking the front is enough. A fade
  // speed of 4 ends a ghost after 1 / 4 = 0.25 seconds.
  while (!ghosts_.empty() && (ghosts_.front().strength <= 0 || std::ssize(ghosts_) > maximumGhosts))
    ghosts_.pop_front();
}

void SkeletonGhost::OnDisable() {
  Renderer::OnDisable();
  ghosts_.clear();
}

void SkeletonGhost::Draw(Painter& painter) {
  for (const Ghost& ghost : ghosts_) {
    const Color faded = color.WithAlpha(color.a * ghost.strength);
    for (const SkeletonPart& part : ghost.parts) {
      if (part.outlined) painter.DrawSilhouette(part.sprite, ghost.transform * part.transform, faded);
    }
  }
}

}  // namespace Engine

#pragma once

#include <deque>

#include "engine/render/Renderer.h"
#include "engine/skeleton/Skeleton.h"

namespace Engine {

// Leaves fading after-images of the `SkeletonRenderer` on the same object.
class SkeletonGhost : public Renderer {
 public:
  SkeletonGhost() { sortingOrder = -1; }

  size_t GhostCount() const { return ghosts_.size(); }
  Rect LocalBounds() const override { return Rect::Around({}, Vec2{100}); }
  void Draw(Painter& painter) override;

  bool spawning = true;
  float spawnInterval = 0.06f;
  int maximumGhosts = 10;
  float fadeSpeed = 4;  // Of its full strength, each second.
  Color color = Colors::White.WithAlpha(0.3f);

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  struct Ghost {
    Affine transform;
    std::vector<SkeletonPart> parts;
    float strength = 1;
  };

  std::deque<Ghost> ghosts_;
  float untilNextGhost_ = 0;
};

}  // namespace Engine

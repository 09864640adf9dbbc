#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Shows a skeleton on a canvas, with its root on the rectangle's pivot and one canvas unit for each of its pixels.
class SkeletonGraphic : public Graphic {
 public:
  explicit SkeletonGraphic(SkeletonAsset asset = {}, std::string_view skin = {}) : skeleton(std::move(asset), skin) {}

  void Draw(Painter& painter, Color tint) override;

  Skeleton skeleton;
  bool playsInRealTime = false;

 protected:
  void OnUpdate() override;
};

}  // namespace Engine

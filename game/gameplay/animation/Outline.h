#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Engine {
class SkeletonRenderer;
}

namespace Kettlemoor::GamePlay {

// A pulsing outline around the `SkeletonRenderer` on the same object, drawn by a clone that mimics it from behind.
class Outline : public Component {
 public:
  struct Material {
    float unitsPerWidth = 0.018f;
  };

  void SetOutline(bool visible);
  void SetOutlineColor(bool visible, Color color);
  void SetOutlineColor(Color color);
  void CheckSkeletonAsset();

  bool outline = true;
  std::optional<Material> outlineMaterial = Material{};
  Color outlineColor = Colors::Yellow;
  float outlineWidth = 5;

 protected:
  void OnStart() override;
  void OnLateUpdate() override { SyncAnimationWithSource(); }

 private:
  void CreateOutlineClone();
  void CopySourceSkeleton();
  void ApplyOutlineMaterial();
  void SyncAnimationWithSource();

  Ref<SkeletonRenderer> _skeletonAnimation;
  Ref<SkeletonRenderer> _skeletonAnimationSource;
  Ref<SceneObject> _outlineObj;
};

}  // namespace Kettlemoor::GamePlay

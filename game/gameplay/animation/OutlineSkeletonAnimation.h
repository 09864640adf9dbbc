#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "game/Game.h"

namespace Kettlemoor {

// Switches the skeleton on its object between its plain and its outlined look. It starts outlined.
class OutlineSkeletonAnimation : public Component {
 public:
  void EnableOutline();
  void DisableOutline();

  Ref<SkeletonRenderer> skeletonAnimation;
  std::optional<SkeletonRenderer::Outline> normalMaterial, outlineMaterial;

 protected:
  void OnStart() override;
};

}  // namespace Kettlemoor

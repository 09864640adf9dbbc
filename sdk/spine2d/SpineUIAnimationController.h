#pragma once

#include "sdk/spine2d/Color32.h"
#include "sdk/spine2d/SpineController.h"

namespace Kivra::Extensions::Spine2D {

// The controller of a skeleton on a canvas.
class SpineUIAnimationController : public SpineController {
 public:
  void ChangeSpineSkeleton(Ref<SkeletonGraphic> skeleton) { spineSkeleton = std::move(skeleton); }
  void SetColor(Color32 color);  // The graphic's tint, which is apart from the skeleton's opacity.

  Ref<SkeletonGraphic> spineSkeleton;  // When unset, that of this object.

 protected:
  void OnStart() override;
  SkeletonRef Driven() const override { return spineSkeleton; }
};

}  // namespace Kivra::Extensions::Spine2D

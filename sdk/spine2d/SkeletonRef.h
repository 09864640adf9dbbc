#pragma once

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "sdk/core/Kivra.h"

namespace Kivra::Extensions::Spine2D {

// Refers to a skeleton, whether the world or a canvas shows it. It tests false once its component is gone.
class SkeletonRef {
 public:
  SkeletonRef(Ref<SkeletonRenderer> world) : world_(std::move(world)) {}
  SkeletonRef(Ref<SkeletonGraphic> ui) : ui_(std::move(ui)) {}

  explicit operator bool() const { return world_ || ui_; }
  Skeleton& operator*() const { return world_ ? world_->skeleton : ui_->skeleton; }
  Skeleton* operator->() const { return &**this; }

  Ref<SceneObject> GetObject() const { return world_ ? world_->GetObject() : ui_->GetObject(); }
  bool IsUI() const { return static_cast<bool>(ui_); }
  bool IsActive() const { return *this && GetObject()->IsActiveInHierarchy(); }
  bool IsReady() const { return *this && (*this)->Asset(); }  // It has data to animate.

 private:
  Ref<SkeletonRenderer> world_;
  Ref<SkeletonGraphic> ui_;
};

}  // namespace Kivra::Extensions::Spine2D

#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

// Moves the camera on its object after the mean position of its targets, late in each frame. Destroyed targets are
// dropped, and without any the camera stays where it is.
class CameraFollow : public Component {
 public:
  // `influence` scales the target's position on each axis. The camera snaps to a target that is its only one.
  void AddTarget(Ref<SceneObject> target, Vec2 influence = Vec2{1}, Vec2 offset = Vec2{0});
  int TargetCount() const;

  void Snap() { MoveBy(1); }

  float offsetX = 0;
  float offsetY = 0;
  float smoothTime = 0.12f;    // Game seconds in which about two thirds of the way are covered; 0 for none.
  std::optional<Rect> bounds;  // The view stays inside, or is centred on an axis on which it is the larger.

 protected:
  void OnLateUpdate() override;

 private:
  struct Target {
    Ref<SceneObject> object;
    Vec2 influence;
    Vec2 offset;
  };

  void MoveBy(float fraction);
  Vec2 Confined(Vec2 position) const;

  std::vector<Target> targets_;
};

}  // namespace Engine

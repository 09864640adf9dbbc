/*
 * Eases its object towards the mean of the weighted target positions, once in each late update.
 * AddTarget and Snap use the same step with a fraction of 1, which lands on the goal at once.
 */
#include "engine/render/CameraFollow.h"

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Engine {

void CameraFollow::AddTarget(Ref<SceneObject> target, Vec2 influence, Vec2 offset) {
  if (!target) return;
  targets_.push_back({target, influence, offset});
  if (TargetCount() == 1) Snap();
}

int CameraFollow::TargetCount() const {
  return static_cast<int>(std::ranges::count_if(targets_, [](const Target& each) { return bool(each.object); }));
}

void CameraFollow::OnLateUpdate() { MoveBy(smoothTime > 0 ? 1 - std::exp(-Time::Delta() / smoothTime) : 1); }

void CameraFollow::MoveBy(float fraction) {
  std::erase_if(targets_, [](const Target& each) { return !each.object; });
  if (targets_.empty()) return;
  Vec2 sum{0};
  for (const Target& target : targets_) sum += (target.object->Position() + target.offset) * target.influence;
  // Divided by the number of targets, not by their influences.
  const Vec2 goal = sum / static_cast<float>(targets_.size()) + Vec2{offsetX, offsetY};
  Self().SetPosition(Lerp(Confined(Position()), Confined(goal), fraction));
}

Vec2 CameraFollow::Confined(Vec2 position) const {
  if (!bounds) return position;
  const Ref<Camera> camera = Get<Camera>();
  const Vec2 halfView = camera ? Vec2{camera->Aspect(), 1} * camera->orthographicSize : Vec2{0};
  // Bounds 10 wide with a half view of 8 give 5 - 8, raised to 0, which pins the camera to the
  // centre.
  const Vec2 play = glm::max(bounds->Size() / 2.0f - halfView, 0.0f);
  return glm::clamp(position, bounds->Centre() - play, bounds->Centre() + play);
}

}  // namespace Engine

/*
 * Gives each child a slot on the circle by its index, and sets both coordinates in one pass.
 */
#include "game/ui/controls/CircleLayoutGroup.h"

namespace Kettlemoor {

void CircleLayoutGroup::ManualUpdateLayout() {
  const std::vector<Ref<RectTransform>> items = Items();
  const int count = static_cast<int>(items.size());
  if (count == 0) return;

  // Four children that fill the circle stand 90 degrees apart.
  const float step = mode == EMode::AverageFill ? ONE_CIRCLE / count : spacing;
  const Vec2 centre = Self().LocalPosition();
  for (int i = 0; i < count; ++i) {
    // Clockwise fills the same slots from the list's end: of three children, slot 0 takes the
    // last.
    const Ref<SceneObject> child = items[clockwise ? count - 1 - i : i]->GetObject();
    const Vec2 outward = Affine::From(Vec2{0}, step * i + offset, Vec2{1}).y;
    child->SetLocalPosition(centre + radius * outward);
    if (!lookAtToPivot) continue;
    const Vec2 up = Normalized(-radius * outward);
    // A zero radius leaves no direction to face.
    child->SetLocalRotation(up == Vec2{0} ? 0 : AngleOf(up) - 90);
  }
}

void CircleLayoutGroup::Arrange(int axis) {
  if (axis == 1) ManualUpdateLayout();
}

}  // namespace Kettlemoor

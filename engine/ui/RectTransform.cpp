/*
 * Keeps two derived values up to date: the rectangle's size and the origin that its anchors give
 * the object. Both follow from the parent's rectangle, the anchors, the pivot and the size delta.
 * Setters store their input and call `Refresh`, which on a change of size marks layouts stale,
 * refreshes the children and raises `onResized`, so a resize runs down the tree.
 */
#include "engine/ui/RectTransform.h"

namespace Engine {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  Refresh();
  // A new pivot shifts `LocalRect` without changing the size, so `Refresh` alone would not reach
  // the children.
  RefreshChildren();
  InvalidateLayout();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (sizeDelta == sizeDelta_) return;
  sizeDelta_ = sizeDelta;
  Refresh();
}

void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
  // With a centred pivot, offsets of 10 and -10 give position 0 and size delta -20.
  SetAnchoredPosition(offsetMin + (offsetMax - offsetMin) * pivot_);
  SetSizeDelta(offsetMax - offsetMin);
}

void RectTransform::SetSize(Vec2 size) {
  if (size == size_) return;
  const Ref<RectTransform> parent = ParentRect();
  // The reverse of `Refresh`: for a width of 150 in a parent 200 wide, with anchors 0 and 1, the
  // delta is -50.
  SetSizeDelta(parent ? size - parent->size_ * (anchorMax_ - anchorMin_) : size);
}

Rect RectTransform::LocalRect() const { return {-size_ * pivot_, size_ * (1.0f - pivot_)}; }

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  const Affine& toWorld = Self().LocalToWorld();
  const auto [min, max] = LocalRect();
  return {toWorld * min, toWorld * Vec2{min.x, max.y}, toWorld * max, toWorld * Vec2{max.x, min.y}};
}

Rect RectTransform::ScreenRect() const { return Self().LocalToWorld().Bounds(LocalRect()); }

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const { return Self().LocalToWorld().Inverse() * pixel; }

void RectTransform::SetSizing(Sizing width, Sizing height) {
  sizing_ = {width, height};
  InvalidateLayout();
}

void RectTransform::SetIgnoresLayout(bool ignores) {
  ignoresLayout_ = ignores;
  InvalidateLayout();
}

void RectTransform::InvalidateLayout() {
  layoutStale_ = true;
  if (const Ref<RectTransform> parent = ParentRect()) parent->layoutStale_ = true;
}

void RectTransform::OnAttach() {
  Refresh();
  RefreshChildren();
}

Ref<RectTransform> RectTransform::ParentRect() const {
  const Ref<SceneObject> parent = Self().Parent();
  return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::Refresh() {
  const Ref<RectTransform> parent = ParentRect();
  const Rect around = parent ? parent->LocalRect() : Rect{};
  const Vec2 span = around.Size() * (anchorMax_ - anchorMin_);
  Self().SetAnchorOrigin(around.min + around.Size() * anchorMin_ + span * pivot_);

  // An unchanged size ends the descent here.
  if (span + sizeDelta_ == size_) return;
  size_ = span + sizeDelta_;
  InvalidateLayout();
  RefreshChildren();
  onResized();
}

void RectTransform::RefreshChildren() {
  // Iterates over a copy, since listeners to `onResized` may change the list or destroy a child.
  for (const Ref<SceneObject>& child : std::vector(Self().Children())) {
    if (const Ref<RectTransform> rect = child ? child->Get<RectTransform>() : nullptr) rect->Refresh();
  }
}

}  // namespace Engine

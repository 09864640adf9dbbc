#pragma once

#include <array>

#include "engine/scene/SceneObject.h"

namespace Engine {

// Where a rectangle's width or height comes from in a layout: itself, its text or its own layout, or the room left.
enum class Sizing { Own, Content, Fill };

// Gives its object a rectangle, anchored in its parent's. A root canvas maps its units to screen pixels, so the "world"
// position of anything on a canvas is its place on the screen. The position, scale and rotation are the object's own.
class RectTransform : public Component {
 public:
  // Anchors and pivot are fractions from the bottom left; all start at the centre.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  Vec2 AnchoredPosition() const { return Self().AnchoredPosition(); }
  void SetAnchoredPosition(Vec2 position) { Self().SetAnchoredPosition(position); }
  Vec2 SizeDelta() const { return sizeDelta_; }  // The size, less the span between the anchors.
  void SetSizeDelta(Vec2 sizeDelta);
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);  // From the anchors to the corners.

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  Rect LocalRect() const;                    // Around the pivot.
  std::array<Vec2, 4> WorldCorners() const;  // Bottom left, top left, top right, bottom right.
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(Vec2 pixel) const;

  // How the parent's layout treats this rectangle. Axis 0 is x and axis 1 is y.
  Sizing GetSizing(int axis) const { return sizing_[axis]; }
  void SetSizing(Sizing width, Sizing height);
  bool IgnoresLayout() const { return ignoresLayout_; }
  void SetIgnoresLayout(bool ignores);
  void InvalidateLayout();  // Of this object and of its parent.

  Event<> onResized;

 protected:
  void OnAttach() override;
  void OnParentChanged() override { Refresh(); }

 private:
  friend class LayoutGroup;

  Ref<RectTransform> ParentRect() const;
  void Refresh();
  void RefreshChildren();

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{100};
  Vec2 size_{100};
  std::array<Sizing, 2> sizing_{Sizing::Own, Sizing::Own};
  bool ignoresLayout_ = false;
  bool layoutStale_ = true;
};

}  // namespace Engine

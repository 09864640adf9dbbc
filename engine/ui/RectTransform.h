#pragma once

#include <array>

#include "engine/scene/SceneObject.h"

namespace Engine {

// Gives its object a rectangle, anchored in its parent's. A root canvas maps its units to screen pixels, so the "world"
// position of anything on a canvas is its place on the screen. The position, scale and rotation are the object's own.
class RectTransform : public Component {
 public:
  // Anchors and pivot are fractions from the bottom left; all start at the centre.
  Vec2 AnchorMin() const;
  Vec2 AnchorMax() const;
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const;
  void SetPivot(Vec2 pivot);

  Vec2 AnchoredPosition() const { return Self().AnchoredPosition(); }
  void SetAnchoredPosition(Vec2 position) { Self().SetAnchoredPosition(position); }
  Vec2 SizeDelta() const;  // The size, less the span between the anchors.
  void SetSizeDelta(Vec2 sizeDelta);
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);  // From the anchors to the corners.

  Vec2 Size() const;
  Rect LocalRect() const;                    // Around the pivot.
  std::array<Vec2, 4> WorldCorners() const;  // Bottom left, top left, top right, bottom right.
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(Vec2 pixel) const;

  Event<> onResized;
};

}  // namespace Engine

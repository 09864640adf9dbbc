#pragma once

#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Moves `content` within its parent by drag, inertia and wheel. Others may move it too; it springs back into range.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  // How far the content has been scrolled from its left or top end, and how far it can be.
  float Offset() const;
  float MaxOffset() const;
  void SetOffset(float offset);

  void OnDragPossible(const PointerEvent&) override { velocity_ = 0; }
  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnWheel(Vec2 notches) override;

  Ref<RectTransform> content;
  Ref<RectTransform> thumb;  // Optional: spans the part of its parent that the view does of the content.
  bool horizontal = false;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override { velocity_ = 0; }

 private:
  int Axis() const { return horizontal ? 0 : 1; }
  RectTransform& Viewport() const;
  float Along(Vec2 pixel) const;
  float InRange(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
  void MoveTo(float offset);
  void Coast(float seconds);
  void PlaceThumb();

  bool dragging_ = false;
  float grip_ = 0;  // The offset less the pointer's place, which a drag keeps constant.
  float lastOffset_ = 0;
  float velocity_ = 0;
};

}  // namespace Engine

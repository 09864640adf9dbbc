#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

// The mouse (id -1) or a finger, in screen pixels.
struct PointerEvent {
  int id = -1;
  Vec2 position{0};
  Vec2 delta{0};  // Since the last move.
  Vec2 pressPosition{0};
};

// Interfaces for components. An event goes to the top-most graphic that takes the pointer, or to the nearest object
// above it that has an enabled handler. An object follows one finger at a time, and the time scale plays no part.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every press, even when the object has been deactivated meanwhile.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}  // After the release, if that is over the object too.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

// A drag that goes to another object than the press did releases that one, without a click.
class DragHandler {
 public:
  virtual void OnDragPossible(const PointerEvent&) {}  // At the press.
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(Vec2 notches) = 0;

 protected:
  ~WheelHandler() = default;
};

namespace Pointers {

Ref<SceneObject> PressTargetOf(Ref<SceneObject> hit);  // Where a press on the object would go; none when nowhere.

void Dispatch();  // The frame loop's side.

}  // namespace Pointers
}  // namespace Engine

/*
 * Turns a frame's pointer and wheel input into calls on the handler components of scene objects.
 * Each pointer id has a record of what it hovers, presses and drags. `Dispatch` first releases
 * objects that have gone inactive, then takes the events in order: a pointer event moves its
 * record, finds the object beneath, and updates hover before press or release. Press and drag are
 * looked up separately, so they may belong to different objects.
 */
#include "engine/ui/Pointers.h"

#include <map>

#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvases.h"

namespace Engine {
namespace {

// On a 540x960 screen this comes to 0.018 * 540 = 9.72 pixels.
constexpr float DRAG_THRESHOLD = 0.018f;  // Of the screen's shorter side.

// The handlers of one object, as they were when the pointer found it.
template <class Handler>
struct Target {
  // Climbs from the hit object to the first that has an enabled handler of this kind, and gathers
  // all such handlers of that one object. If there is none, the result is empty: sending to it
  // does nothing and it counts as inactive.
  static Target Above(Ref<SceneObject> hit) {
    for (; hit; hit = hit->Parent()) {
      Target target{hit, {}};
      for (const auto& component : hit->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsActiveAndEnabled()) target.handlers.push_back(handler);
      }
      if (!target.handlers.empty()) return target;
    }
    return {};
  }

  template <class Method, class Argument>
  void Send(Method method, const Argument& argument) const {
    // The reference is tested just before its call, since an earlier handler may have destroyed a
    // later one.
    for (const Ref<Handler>& handler : handlers) {
      if (handler) Guarded([&] { (handler.Get()->*method)(argument); });
    }
  }

  bool IsActive() const { return object && object->IsActiveInHierarchy(); }

  Ref<SceneObject> object;
  std::vector<Ref<Handler>> handlers;
};

struct Pointer {
  void MoveTo(Vec2 position) {
    event.delta = position - event.position;
    event.position = position;
    if (!dragged.IsActive() || event.delta == Vec2{0}) return;
    const float threshold = DRAG_THRESHOLD * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    // Measured from the press, not from the last move, so a slow drag adds up to the threshold
    // too.
    if (!dragging && Distance(position, event.pressPosition) >= threshold) {
      dragging = true;
      // Ending the press here leaves nothing to click at the release. If one object has both, its
      // press goes on and a click may still follow the drag.
      if (pressed.object != dragged.object) EndPress();
      dragged.Send(&DragHandler::OnBeginDrag, event);
    }
    if (dragging) dragged.Send(&DragHandler::OnDrag, event);
  }

  void Hover(Target<PointerHandler> target) {
    if (target.object == hovered.object) return;
    // `hovered` already holds the new target while the old one hears of the exit.
    std::exchange(hovered, std::move(target)).Send(&PointerHandler::OnPointerExit, event);
    hovered.Send(&PointerHandler::OnPointerEnter, event);
  }

  void Release(bool mayClick) {
    // A copy, because `EndPress` empties the field. The click needs the object to be still active
    // after its `OnPointerUp`.
    const Target<PointerHandler> released = pressed;
    EndPress();
    if (mayClick && released.IsActive() && released.object == hovered.object) {
      released.Send(&PointerHandler::OnPointerClick, event);
    }
    EndDrag();
  }

  // The field is emptied before the call, so a press gets a single `OnPointerUp`.
  void EndPress() { std::exchange(pressed, {}).Send(&PointerHandler::OnPointerUp, event); }

  void EndDrag() {
    // `OnEndDrag` goes out only if `OnBeginDrag` did; a press that never passed the threshold just
    // drops its target.
    if (std::exchange(dragging, false)) dragged.Send(&DragHandler::OnEndDrag, event);
    dragged = {};
  }

  PointerEvent event;
  Target<PointerHandler> hovered;
  Target<PointerHandler> pressed;
  Target<DragHandler> dragged;
  bool dragging = false;
};

class Dispatcher {
 public:
  void LetGoOfInactive() {
    for (auto& [id, pointer] : pointers_) {
      if (!pointer.pressed.IsActive()) pointer.EndPress();
      if (!pointer.dragged.IsActive()) pointer.EndDrag();
      if (!pointer.hovered.IsActive()) pointer.Hover({});
    }
  }

  void Handle(const PointerInput& input) {
    using enum PointerInput::Phase;
    // A new pointer starts at the event's own position, so its first delta is zero and not a leap
    // from the origin.
    Pointer& pointer = pointers_.try_emplace(input.id, Pointer{{input.id, input.position}}).first->second;
    // A press that is still open ends before the move, so the jump to a new place is not taken for
    // a drag.
    if (input.phase == Down || input.phase == Cancel) pointer.Release(false);
    pointer.MoveTo(input.position);
    // Hover stands still during a drag; the release brings it up to date before deciding on a
    // click.
    if (input.phase == Move && pointer.dragging) return;

    const Ref<SceneObject> hit = input.phase == Cancel ? nullptr : Canvases::ObjectAt(input.position);
    pointer.Hover(Target<PointerHandler>::Above(hit));
    if (input.phase == Down) Press(pointer, hit);
    if (input.phase == Up) pointer.Release(true);
    // A lifted finger is nowhere, so it leaves what it hovered and its record goes. The mouse
    // keeps both.
    if (input.id != MOUSE_ID && (input.phase == Up || input.phase == Cancel)) {
      pointer.Hover({});
      pointers_.erase(input.id);
    }
  }

 private:
  void Press(Pointer& pointer, const Ref<SceneObject>& hit) {
    pointer.event.pressPosition = pointer.event.position;
    const auto dragged = Target<DragHandler>::Above(hit);
    // Asked before `dragged` is set: an object that takes both press and drag, such as a slider,
    // would otherwise count as held by this very pointer.
    const bool mayPress = !IsHeld(pointer.hovered.object);
    if (!IsHeld(dragged.object)) pointer.dragged = dragged;
    if (mayPress) pointer.pressed = pointer.hovered;
    pointer.pressed.Send(&PointerHandler::OnPointerDown, pointer.event);
    pointer.dragged.Send(&DragHandler::OnDragPossible, pointer.event);
  }

  bool IsHeld(const Ref<SceneObject>& object) const {
    return std::ranges::any_of(pointers_, [&](const auto& entry) {
      return object && (entry.second.pressed.object == object || entry.second.dragged.object == object);
    });
  }

  std::map<int, Pointer> pointers_;
};

}  // namespace

Ref<SceneObject> Pointers::PressTargetOf(Ref<SceneObject> hit) { return Target<PointerHandler>::Above(hit).object; }

void Pointers::Dispatch() {
  Dispatcher& dispatcher = PerRun<Dispatcher>();
  dispatcher.LetGoOfInactive();
  for (const InputEvent& event : Input::FrameEvents()) {
    if (const auto* pointer = std::get_if<PointerInput>(&event)) dispatcher.Handle(*pointer);
    if (const auto* wheel = std::get_if<WheelInput>(&event)) {
      Target<WheelHandler>::Above(Canvases::ObjectAt(wheel->position)).Send(&WheelHandler::OnWheel, wheel->notches);
    }
  }
}

}  // namespace Engine

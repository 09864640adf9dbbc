/*
 * Scrolls by moving the content's anchored position; the offset is not stored but read back from
 * the geometry, so moves made by others count too. A drag sets the position directly while
 * `OnLateUpdate` measures its speed, and after the drag `Coast` carries that speed on and pulls
 * any overshoot back. The content needs a parent with a `RectTransform`, which serves as the
 * viewport.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float WHEEL_STEP = 120;
constexpr float OVERDRAG = 0.35f;  // How much of a drag past the end shows.
constexpr float REST_SPEED = 8;
// Rates of exponential decay, per second.
constexpr float FRICTION = 3;
constexpr float SPRING = 16;
constexpr float VELOCITY_SMOOTHING = 25;

}  // namespace

float ScrollView::Offset() const {
  const Rect view = Viewport().LocalRect();
  const Vec2 position = content->GetObject()->LocalPosition();
  const Rect area = content->LocalRect();
  // Example: a view 400 high and content 1000 high, both with centred pivots. Position -300 gives
  // -300 + 500 - 200 = 0, the top; position 300 gives 600, the maximum.
  return horizontal ? view.min.x - position.x - area.min.x : position.y + area.max.y - view.max.y;
}

float ScrollView::MaxOffset() const { return std::max(0.0f, (content->Size() - Viewport().Size())[Axis()]); }

void ScrollView::SetOffset(float offset) {
  velocity_ = 0;
  MoveTo(InRange(offset));
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
  dragging_ = true;
  lastOffset_ = Offset();
  // Taken from the place before the current move, so the `OnDrag` that follows with the same event
  // already shows that move.
  grip_ = lastOffset_ - Along(pointer.position - pointer.delta);
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
  const float wanted = grip_ + Along(pointer.position);
  // Within range both ends of the blend are equal; 100 units past the end show as 35.
  MoveTo(Lerp(InRange(wanted), wanted, OVERDRAG));
}

void ScrollView::OnWheel(Vec2 notches) { SetOffset(Offset() + (notches.x - notches.y) * WHEEL_STEP); }

void ScrollView::OnLateUpdate() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0) return;
  if (dragging_) {
    const float moved = Offset() - std::exchange(lastOffset_, Offset());
    // The exponential weight makes the smoothing independent of the frame rate: at 60 frames a
    // second the old velocity keeps about 66 percent.
    velocity_ = Lerp(moved / seconds, velocity_, std::exp(-VELOCITY_SMOOTHING * seconds));
  } else {
    Coast(seconds);
  }
  if (thumb) PlaceThumb();
}

RectTransform& ScrollView::Viewport() const { return *content->GetObject()->Parent()->Get<RectTransform>(); }

float ScrollView::Along(Vec2 pixel) const {
  const Vec2 point = Viewport().ScreenToLocal(pixel);
  return horizontal ? -point.x : point.y;
}

void ScrollView::MoveTo(float offset) {
  const float step = offset - Offset();
  content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2{-step, 0} : Vec2{0, step}));
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset() + velocity_ * seconds;
  const float beyond = offset - InRange(offset);
  if (velocity_ == 0 && std::abs(beyond) < 0.01f) return;
  // Beyond the end, speed fades at twice the rate of the overshoot, so the spring wins over the
  // inertia.
  velocity_ *= std::exp(-(beyond == 0 ? FRICTION : 2 * SPRING) * seconds);
  if (std::abs(velocity_) < REST_SPEED) velocity_ = 0;
  // Less than half a unit of overshoot snaps to the end, where the next frame can come to rest.
  MoveTo(InRange(offset) + (std::abs(beyond) < 0.5f ? 0 : beyond * std::exp(-SPRING * seconds)));
}

void ScrollView::PlaceThumb() {
  const bool scrolls = MaxOffset() > 0;
  thumb->GetObject()->SetActive(scrolls);
  if (!scrolls) return;
  const float length = content->Size()[Axis()];
  const float from = Clamp01(Offset() / length);
  const float to = Clamp01((Offset() + Viewport().Size()[Axis()]) / length);
  // Vertical anchors count from the bottom: content 1000, view 400 and offset 100 give 0.1 to 0.5
  // from the top, hence anchors 0.5 and 0.9.
  thumb->SetAnchors(horizontal ? Vec2{from, 0} : Vec2{0, 1 - to}, horizontal ? Vec2{to, 1} : Vec2{1, 1 - from});
}

}  // namespace Engine

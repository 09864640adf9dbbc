/*
 * Maps a pointer's place along the track to a value between the limits, and shows it through the
 * fill amount and the handle's anchors.
 */
#include "engine/ui/Slider.h"

namespace Engine {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compares clamped values, so dragging on past an end raises no further events.
  if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = std::max(minValue, std::min(value, maxValue));
  const float fraction = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
  if (fill) fill->SetFillAmount(fraction);
  if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
  Control::OnPointerDown(pointer);
  OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
  const Ref<RectTransform> track = (handle ? handle->GetObject()->Parent() : GetObject())->Get<RectTransform>();
  if (!AcceptsInput() || track->Size().x <= 0) return;
  // On a track 200 wide with a centred pivot, local x -50 is 50 along: a quarter.
  const float along = track->ScreenToLocal(pointer.position).x - track->LocalRect().min.x;
  SetValue(Lerp(minValue, maxValue, along / track->Size().x));
}

}  // namespace Engine

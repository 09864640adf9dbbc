/*
 * Forwards chained settings from a handle to the shared state behind it. The weak pointer is
 * locked for each access, so on an empty or expired handle a setting changes nothing and the chain
 * goes on. Sequence methods work out a start time and leave the rest to Adopt, which decides
 * whether the tween may join.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace Engine {

// T is deduced from the member alone, so a lambda or a plain number converts to the field's type.
template <class T>
Tween Tween::Set(T TweenState::*setting, std::type_identity_t<T> value) const {
  if (const auto state = state_.lock()) (*state).*setting = std::move(value);
  return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
  return Set(&TweenState::ease, [=](float t) { return Evaluate(ease, t, overshoot); });
}

Tween Tween::SetEase(Curve curve) const {
  if (curve.keys.empty()) return SetEase(Ease::Linear);
  // The tween supplies a fraction, while keys lie in time: with the last key at 2, fraction 0.5
  // reads the curve at 1.
  return Set(&TweenState::ease,
             [curve = std::move(curve)](float t) { return curve.Evaluate(t * curve.keys.back().time); });
}

Tween Tween::SetDelay(float seconds) const { return Set(&TweenState::delay, std::max(seconds, 0.0f)); }

Tween Tween::SetLoops(int count, LoopType type) const {
  Set(&TweenState::loopType, type);
  // A negative count means endless, and 0 becomes a single loop.
  return Set(&TweenState::loops, count < 0 ? FOREVER : std::max(count, 1));
}

Tween Tween::SetSpeedBased() const { return Set(&TweenState::speedBased, true); }
Tween Tween::SetRealTime(bool realTime) const { return Set(&TweenState::realTime, realTime); }

Tween Tween::SetOwner(Owner owner) const {
  if (const auto state = state_.lock()) state->otherOwners.push_back(std::move(owner));
  return *this;
}

Tween Tween::OnStart(Action<> callback) const { return Set(&TweenState::onStart, std::move(callback)); }
Tween Tween::OnUpdate(Action<> callback) const { return Set(&TweenState::onUpdate, std::move(callback)); }
Tween Tween::OnComplete(Action<> callback) const { return Set(&TweenState::onComplete, std::move(callback)); }
Tween Tween::OnKill(Action<> callback) const { return Set(&TweenState::onKill, std::move(callback)); }

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsActive();
}

void Tween::Kill() const {
  if (const auto state = state_.lock()) state->Kill();
}

void Tween::Complete() const {
  if (const auto state = state_.lock()) state->Complete();
}

Sequence Sequence::Append(Tween tween) const {
  // The end of the timeline so far becomes the start that Join reuses: appending 2 s and then 1 s
  // gives starts 0 and 2.
  if (const auto state = state_.lock()) state->lastAppendedAt = state->duration;
  return Join(std::move(tween));
}

Sequence Sequence::Join(Tween tween) const {
  const auto state = state_.lock();
  return state ? Adopt(state->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const { return Adopt(std::max(atSeconds, 0.0f), tween); }

Sequence Sequence::AppendInterval(float seconds) const { return Append(Tweens::DelayedCall({}, seconds, nullptr)); }

Sequence Sequence::AppendCallback(Action<> callback) const {
  return Append(Tweens::DelayedCall({}, 0, std::move(callback)));
}

Sequence Sequence::Adopt(double at, const Tween& tween) const {
  const auto state = state_.lock();
  const auto child = tween.state_.lock();
  // A dead sequence would never play the tween, so the tween is killed rather than left running by
  // itself. A live one ignores a finished tween, one that already has a sequence, and itself.
  // IsActive is tested before `child` is read, as `child` may be null.
  if (!IsActive()) {
    tween.Kill();
  } else if (tween.IsActive() && !child->nested && child != state) {
    state->Insert(at, child);
  }
  return *this;
}

}  // namespace Engine

#pragma once

#include <functional>
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace Engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };

// A handle to a running animation, made by the functions of `Tweens`. It begins with the next tween update, reads its
// start value when its delay is over, eases with OutQuad unless told otherwise, and dies silently with its target.
// An empty or finished handle is harmless.
class Tween {
 public:
  static constexpr int FOREVER = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetSpeedBased() const;  // The duration is read as units (or degrees) a second.
  Tween SetRealTime(bool realTime = true) const;
  Tween SetOwner(Owner owner) const;  // One more object that it dies with.

  Tween OnStart(Action<> callback) const;
  Tween OnUpdate(Action<> callback) const;
  Tween OnComplete(Action<> callback) const;
  Tween OnKill(Action<> callback) const;  // After completion too.

  bool IsActive() const;
  void Kill() const;      // Safe inside the tween's own callbacks; it then never completes.
  void Complete() const;  // Jumps to the end.

  Until operator co_await() const {
    return Until([this] { return !IsActive(); });
  }

 private:
  friend class Sequence;

  template <class T>
  Tween Set(T TweenState::*setting, std::type_identity_t<T> value) const;

  std::weak_ptr<TweenState> state_;
};

// Tweens and callbacks on one timeline. It takes over the tweens it is given, and is linear unless told otherwise.
// Set a tween's delay and loops before handing it over; it then runs on the sequence's clock.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence Append(Tween tween) const;
  Sequence Join(Tween tween) const;  // Starts with the last one appended.
  Sequence Insert(float atSeconds, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action<> callback) const;

 private:
  Sequence Adopt(double at, const Tween& tween) const;
};

}  // namespace Engine

#include "engine/tween/TweenState.h"

#include <ranges>
#include <utility>

#include "engine/core/Fault.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Engine {

bool TweenState::IsOrphaned() const { return target.IsGone() || std::ranges::any_of(otherOwners, &Owner::IsGone); }

bool TweenState::IsActive() const { return !ended_ && !IsOrphaned(); }

// An endless tween counts as one loop, which is where `Complete` leaves it.
double TweenState::Length() const { return delay + duration * std::max(loops, 1); }

void TweenState::Advance() {
  const float delta = realTime ? Time::RealDelta() : Time::Delta();
  if (delta > 0) Seek(elapsed_ + delta);
}

void TweenState::Complete() {
  if (!IsActive() || nested) return;
  loops = std::max(loops, 1);
  if (!started_) Start();
  Seek(Length());
}

void TweenState::Kill() {
  if (IsActive()) End();
}

void TweenState::End() {
  ended_ = true;
  for (const Child& child : children_) child.tween->Kill();
  if (!IsOrphaned()) Guarded(onKill);
}

void TweenState::Insert(double at, std::shared_ptr<TweenState> child) {
  child->nested = true;
  child->loops = std::max(child->loops, 1);
  if (child->speedBased) child->Prepare();  // Its place on the timeline has to be known now.
  duration = std::max(duration, at + child->Length());
  children_.insert(std::ranges::upper_bound(children_, at, {}, &Child::at), {at, std::move(child)});
}

void TweenState::Start() {
  started_ = true;
  Guarded(onStart);
  if (IsActive()) Prepare();
}

void TweenState::Prepare() {
  if (begin) motion_ = begin();
  if (std::exchange(speedBased, false)) duration = duration > 0 ? motion_.distance / duration : 0;
}

// Moves forwards to `time`, with the callbacks that are due.
void TweenState::Seek(double time) {
  if (!IsActive() || atEnd_) return;
  elapsed_ = time;
  if (time < delay - Time::TOLERANCE) return;
  if (!started_) Start();

  const bool finishes = loops != Tween::FOREVER && time >= Length() - Time::TOLERANCE;
  if (IsActive()) Play(time);
  if (IsActive()) Guarded(onUpdate);
  if (!IsActive() || !finishes) return;

  atEnd_ = true;
  ended_ = !nested;  // A sequence that loops plays its children again.
  Guarded(onComplete);
  if (!nested) End();
}

// Moves backwards to `time`, silently.
void TweenState::Rewind(double time) {
  if (!IsActive() || !started_ || elapsed_ < 0 || time >= Length()) return;
  elapsed_ = time;
  atEnd_ = false;
  Play(time);
  if (time < 0) ShowChildren(time);
}

void TweenState::Play(double time) {
  const bool pastEnd = loops != Tween::FOREVER && time >= Length() - Time::TOLERANCE;
  const double loopsPlayed = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
  const int loop = pastEnd ? loops - 1 : FloorToInt(loopsPlayed);

  // A sequence finishes every loop that it leaves, so that no child is skipped.
  for (; !children_.empty() && loop_ < loop && IsActive(); ++loop_) {
    Show(loop_, 1);
    if (loopType == LoopType::Restart) ShowChildren(-1);
  }
  loop_ = loop;
  if (IsActive()) Show(loop, pastEnd ? 1 : static_cast<float>(loopsPlayed - loop));
}

void TweenState::Show(int loop, float fraction) {
  if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
  const float progress = ease && fraction < 1 ? ease(fraction) : fraction;
  if (motion_.show) motion_.show(progress);
  ShowChildren(progress * duration);
}

void TweenState::ShowChildren(double time) {
  if (time < std::exchange(childTime_, time)) {
    for (const Child& child : std::views::reverse(children_)) child.tween->Rewind(time - child.at);
    return;
  }
  // By index, since a callback may append.
  for (size_t i = 0; i < children_.size() && IsActive(); ++i) children_[i].tween->Seek(time - children_[i].at);
}

}  // namespace Engine

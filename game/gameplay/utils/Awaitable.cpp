/*
 * Follows work over several frames by polling a condition. Each factory hands Launch an isDone
 * test, and Launch runs Drive as a scheduler routine that marks the start, calls the update
 * callback in every frame until the test passes, then marks completion. Flags and callbacks live
 * in a State shared by all copies, so a callback attached to one copy is run by the routine that
 * holds another.
 */
#include "game/gameplay/utils/Awaitable.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace Kettlemoor::GamePlay {

struct Awaitable::State {
  Action<> _onStartCallback;
  Action<> _onUpdateCallback;
  Action<> _onCompleteCallback;
  bool _isStarted = false;
  bool _isCompleted = false;
  RoutineHandle _routineHandle;
};

Awaitable::Awaitable() : state_(std::make_shared<State>()) {}

Awaitable Awaitable::Launch(std::function<bool()> isDone) {
  Awaitable handle;
  handle.state_->_routineHandle = Scheduler::Run(Drive(handle, std::move(isDone)));
  return handle;
}

Routine Awaitable::Drive(Awaitable handle, std::function<bool()> isDone) {
  handle.SetStarted();
  // The test comes before the wait, so work that is already done completes without an update or a
  // frame's delay.
  while (!isDone()) {
    handle.InvokeUpdate();
    co_await Engine::NextFrame{};
  }
  handle.SetCompleted();
}

Awaitable Awaitable::FromRoutine(Routine routine) {
  // The routine runs on its own in the scheduler; the handle only checks each frame whether it has
  // ended.
  return Launch([work = Scheduler::Run(std::move(routine))] { return !work.IsRunning(); });
}

Awaitable Awaitable::Delay(float seconds) {
  return Launch([end = Time::PreciseNow() + seconds] { return Time::PreciseNow() >= end; });
}

Awaitable Awaitable::WaitUntil(std::function<bool()> condition) { return Launch(std::move(condition)); }

Awaitable Awaitable::WaitWhile(std::function<bool()> condition) { return Launch(std::not_fn(std::move(condition))); }

Awaitable Awaitable::WaitFrames(int frameCount) {
  // With 2 the checks see 2, 1 and 0, so the work completes on the third check, two frames after
  // the first. Zero or less completes on the first.
  return Launch([frameCount]() mutable { return frameCount-- <= 0; });
}

Awaitable Awaitable::Chain(std::vector<std::function<Awaitable()>> tasks) {
  // Starting from a completed task lets the first check make the first real one. The loop runs
  // through tasks that are complete as soon as they are made within one frame, and an empty list
  // completes at once.
  return Launch([tasks = std::move(tasks), next = size_t{0}, current = CompletedTask()]() mutable {
    while (current.IsCompleted() && next < tasks.size()) current = tasks[next++]();
    return current.IsCompleted();
  });
}

Awaitable Awaitable::CompletedTask() {
  Awaitable handle;
  handle.SetStarted();
  handle.SetCompleted();
  return handle;
}

Awaitable Awaitable::OnStart(Action<> callback) {
  Awaitable self = *this;  // The callback may destroy this copy.
  state_->_onStartCallback = callback;
  if (IsStarted()) callback();
  return self;
}

Awaitable Awaitable::OnUpdate(Action<> callback) {
  state_->_onUpdateCallback = std::move(callback);
  return *this;
}

Awaitable Awaitable::OnComplete(Action<> callback) {
  Awaitable self = *this;  // The callback may destroy this copy.
  state_->_onCompleteCallback = callback;
  if (IsCompleted()) callback();
  return self;
}

void Awaitable::SetStarted() {
  // The flag is set before the callback runs, so a repeated or nested call does not run it again.
  if (!std::exchange(state_->_isStarted, true)) state_->_onStartCallback();
}

void Awaitable::InvokeUpdate() {
  if (IsRunning()) state_->_onUpdateCallback();
}

void Awaitable::SetCompleted() {
  if (!std::exchange(state_->_isCompleted, true)) state_->_onCompleteCallback();
}

void Awaitable::Kill() { state_->_routineHandle.Stop(); }

bool Awaitable::IsStarted() const { return state_->_isStarted; }
bool Awaitable::IsCompleted() const { return state_->_isCompleted; }

}  // namespace Kettlemoor::GamePlay

/*
 * Steps coroutines from frame to frame and runs posted work. Run lists a routine and takes its
 * first step at once. When the innermost routine reaches a wait, Wait::await_suspend notes both in
 * the current RunningRoutine; ResumeDue and ResumeEndOfFrame later test that wait and resume from
 * there. Routines that ended, were stopped or lost their owner give up their frame and then their
 * place in the list. IsMainThread answers for the thread that last called Reset.
 */
#include "engine/core/Scheduler.h"

#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct Routines {
  std::vector<std::shared_ptr<RunningRoutine>> all;
  RunningRoutine* current = nullptr;
};

// Not per-run state: other threads may post at any moment, also between runs.
struct Mailbox {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
  std::atomic<std::thread::id> mainThread;

  // Hands the work over under the lock so that it runs without it. Work may therefore post again,
  // and what it posts waits for the next call.
  std::vector<std::function<void()>> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(work, {});
  }
} mailbox;

}  // namespace

struct RunningRoutine {
  RunningRoutine(Routine routine, Owner owner)
      : root(std::move(routine)), resumeAt(root->frame_), owner(std::move(owner)) {}

  bool IsRunning() const { return !stopped && !owner.IsGone(); }
  bool WaitsForEndOfFrame() const { return wait->kind_ == Wait::Kind::EndOfFrame; }

  bool IsDue() const {
    if (WaitsForEndOfFrame()) return true;
    // A wait is not due in the frame that made it, so even zero seconds or a condition that
    // already holds lasts until a later frame.
    if (wait->frame_ == Time::Frame()) return false;
    if (wait->kind_ == Wait::Kind::Condition) return wait->condition_();
    const double now = wait->kind_ == Wait::Kind::GameTime ? Time::PreciseNow() : Time::PreciseRealNow();
    // With until_ at 1.0, a clock at 0.999995 is enough, since adding 0.00001 gives 1.000005.
    return now + Time::TOLERANCE >= wait->until_;
  }

  // Conditions are the routine's own code too: they may stop it or throw.
  void ResumeIfDue() {
    // A routine may start another in the middle of its step, so the outer one is put back
    // afterwards.
    RunningRoutine* const outer = std::exchange(PerRun<Routines>().current, this);
    executing = true;
    try {
      // IsRunning comes after IsDue, because the condition may have stopped the routine.
      if ((!wait || IsDue()) && IsRunning()) resumeAt.resume();
      if (root->frame_.done()) {
        stopped = true;
        // Rethrows what escaped the outermost routine, for the handler below.
        root->await_resume();
      }
    } catch (const std::exception& error) {
      stopped = true;
      ReportFault(error.what());
    }
    executing = false;
    PerRun<Routines>().current = outer;
    if (!IsRunning()) Stop();
  }

  void Stop() {
    stopped = true;
    // A coroutine frame must not be destroyed while it executes; ResumeIfDue calls again once the
    // step is over.
    if (!executing) root.reset();
  }

  std::optional<Routine> root;
  std::coroutine_handle<> resumeAt;  // The innermost of the nested routines.
  const Wait* wait = nullptr;        // Lives in the suspended routine.
  Owner owner;
  bool executing = false;
  bool stopped = false;
};

Wait::Wait(Kind kind, double seconds, std::function<bool()> condition)
    : kind_(kind),
      until_(seconds + (kind == Kind::GameTime ? Time::PreciseNow() : Time::PreciseRealNow())),
      frame_(Time::Frame()),
      condition_(std::move(condition)) {}

void Wait::await_suspend(std::coroutine_handle<> resumeAt) {
  RunningRoutine& routine = *PerRun<Routines>().current;
  routine.resumeAt = resumeAt;
  routine.wait = this;
}

bool RoutineHandle::IsRunning() const {
  const auto routine = routine_.lock();
  return routine && routine->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto routine = std::exchange(routine_, {}).lock()) routine->Stop();
}

namespace Scheduler {
namespace {

template <class WaitType>
Routine CallAfter(float seconds, Action<> action) {
  co_await WaitType{seconds};
  action();
}

void Resume(bool endOfFrame) {
  auto& all = PerRun<Routines>().all;
  // Routines started during this pass had their first step in Run and lie beyond count. Indexing
  // still works when they make the vector reallocate.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    RunningRoutine& routine = *all[i];
    if (!routine.IsRunning()) {
      routine.Stop();
    } else if (routine.WaitsForEndOfFrame() == endOfFrame) {
      routine.ResumeIfDue();
    }
  }
  std::erase_if(all, [](const auto& routine) { return !routine->root; });
}

}  // namespace

RoutineHandle Run(Routine routine, Owner owner, const std::function<void(RoutineHandle)>& onListed) {
  const auto running = std::make_shared<RunningRoutine>(std::move(routine), std::move(owner));
  PerRun<Routines>().all.push_back(running);
  if (onListed) onListed(RoutineHandle(running));
  running->ResumeIfDue();
  return RoutineHandle(running);
}

RoutineHandle After(float gameSeconds, Action<> action) {
  return Run(CallAfter<Seconds>(gameSeconds, std::move(action)));
}

RoutineHandle AfterReal(float realSeconds, Action<> action) {
  return Run(CallAfter<RealSeconds>(realSeconds, std::move(action)));
}

void Post(std::function<void()> work) {
  const std::lock_guard lock(mailbox.mutex);
  mailbox.work.push_back(std::move(work));
}

bool IsMainThread() { return std::this_thread::get_id() == mailbox.mainThread; }

void Reset() {
  mailbox.mainThread = std::this_thread::get_id();
  mailbox.Take();
  // Empties the list before the old routines are destroyed, so destructors in their frames do not
  // meet a half-destroyed list.
  std::exchange(PerRun<Routines>().all, {});
}

void RunPosted() {
  for (const auto& work : mailbox.Take()) Guarded(work);
}

void ResumeDue() { Resume(false); }
void ResumeEndOfFrame() { Resume(true); }

}  // namespace Scheduler
}  // namespace Engine

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// Work that spans frames. It does nothing until it is started (see `Component` and `Scheduler`) or awaited by another
// routine; then it runs at once up to its first wait. Take parameters by value, since a routine outlives its call, and
// never write one as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
  }

 private:
  friend struct RunningRoutine;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

// What a routine can `co_await`, besides another routine, a `RoutineHandle` and a `Tween`. Each wait lasts until a
// later frame, except `EndOfFrame`.
class Wait {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> resumeAt);
  void await_resume() const noexcept {}

 protected:
  enum class Kind { GameTime, RealTime, EndOfFrame, Condition };
  explicit Wait(Kind kind, double seconds = 0, std::function<bool()> condition = {});

 private:
  friend struct RunningRoutine;

  Kind kind_;
  double until_;
  int64_t frame_;
  std::function<bool()> condition_;
};

struct Seconds : Wait {
  explicit Seconds(float seconds) : Wait(Kind::GameTime, seconds) {}
};
struct RealSeconds : Wait {
  explicit RealSeconds(float seconds) : Wait(Kind::RealTime, seconds) {}
};
struct NextFrame : Wait {
  NextFrame() : Wait(Kind::RealTime) {}
};
struct EndOfFrame : Wait {
  EndOfFrame() : Wait(Kind::EndOfFrame) {}
};

// Tested once a frame. Capture by reference, which is safe since the routine waits right here: g++ 12 destroys by-value
// captures in a co_await expression twice, hence the assertion.
struct Until : Wait {
  template <class F>
  explicit Until(F condition) : Wait(Kind::Condition, 0, condition) {
    static_assert(std::is_trivially_destructible_v<F>, "Capture by reference");
  }
};

struct RunningRoutine;

// Refers to a started routine. An empty or stale handle is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

  bool IsRunning() const;
  void Stop();  // A routine that stops itself runs on to its next wait.

  Until operator co_await() const {
    return Until([this] { return !IsRunning(); });
  }

 private:
  std::weak_ptr<RunningRoutine> routine_;
};

}  // namespace Engine

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

// A handle to work that spans frames; copies refer to the same work. Its owner moves a constructed one along by hand,
// and a scheduler routine drives one that a factory made.
class Awaitable {
 public:
  Awaitable();

  static Awaitable FromRoutine(Routine routine);
  static Awaitable Delay(float seconds);
  static Awaitable Delay(const Ref<Component>& /*ignored*/, float seconds) { return Delay(seconds); }
  static Awaitable WaitUntil(std::function<bool()> condition);
  static Awaitable WaitWhile(std::function<bool()> condition);
  static Awaitable NextFrame() { return WaitFrames(1); }
  static Awaitable WaitFrames(int frameCount);
  // Each task is made once the one before it has completed.
  static Awaitable Chain(std::vector<std::function<Awaitable()>> tasks);
  static Awaitable CompletedTask();

  // Each replaces the earlier callback. One attached after its event runs at once.
  Awaitable OnStart(Action<> callback);
  Awaitable OnUpdate(Action<> callback);
  Awaitable OnComplete(Action<> callback);

  void SetStarted();
  void InvokeUpdate();
  void SetCompleted();
  void Kill();  // Stops a factory's routine; the work then never completes.

  bool IsStarted() const;
  bool IsCompleted() const;
  bool IsRunning() const { return IsStarted() && !IsCompleted(); }

 private:
  struct State;

  static Awaitable Launch(std::function<bool()> isDone);
  static Routine Drive(Awaitable handle, std::function<bool()> isDone);

  std::shared_ptr<State> state_;
};

}  // namespace Kettlemoor::GamePlay

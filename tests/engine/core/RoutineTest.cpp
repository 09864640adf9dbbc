/*
 * Exercises coroutine routines and delayed calls in simulated time: what starts them, what resumes
 * them and what ends them. The tests start small coroutines on a component or hand work to the
 * scheduler, advance time with Step or RunFor, then compare counters or a trace. Those counters
 * are locals that the coroutines hold by reference, so they must outlive the routines. The order
 * of starting, stopping and stepping is what is being tested.
 */
#include <thread>

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

// Counts completed waits: the increment comes after the co_await, so 2.5 seconds leave ticks at 2.
Routine TickEachSecond(int& ticks) {
  for (;; ++ticks) co_await Seconds{1};
}

class RoutineTest : public EngineTest {
 protected:
  Ref<Component> host = Spawn<Component>();
};

TEST_F(RoutineTest, TheThreeKindsOfWaitingEndDifferently) {
  int bound = 0, scheduled = 0, calls = 0;
  host->StartRoutine(TickEachSecond(bound));
  host->RunRoutine(TickEachSecond(scheduled));
  // Both calls share a name, yet the second does not replace the first, or calls would end at 0.
  for (const float seconds : {2.5f, 3.5f}) host->CallLater("Count", seconds, [&] { ++calls; });

  RunFor(2);
  // Deactivating ends the StartRoutine routine at 2 ticks, and reactivating does not revive it.
  // The RunRoutine one reaches 3, and the call due at 2.5 seconds still comes.
  host->GetObject()->SetActive(false);
  host->GetObject()->SetActive(true);
  RunFor(1);
  // Destroying the host at 3 seconds ends the rest, so the call due at 3.5 never comes.
  DestroyImmediate(host);
  RunFor(2);
  EXPECT_THAT((std::array{bound, scheduled, calls}), ElementsAre(2, 3, 1));
}

TEST_F(RoutineTest, StopsByHandleOrName) {
  int stopped = 0, running = 0;
  RoutineHandle handle = host->StartRoutine(TickEachSecond(stopped));
  host->StartRoutine(TickEachSecond(stopped), "Named");
  host->StartRoutine(TickEachSecond(running), "Other");
  host->CallLater("Call", 0.5f, [&] { ++stopped; });

  handle.Stop();
  host->StopRoutine("Named");
  host->CancelCall("Call");
  RunFor(1);
  EXPECT_EQ(stopped, 0);
  EXPECT_EQ(running, 1);
}

Routine Inner(std::vector<std::string>& trace, std::string name) {
  trace.push_back(name);
  co_await EndOfFrame{};
  trace.push_back("end of frame");
}

// open is a reference so that the test can change it while the routine waits in Until.
Routine EveryWait(std::vector<std::string>& trace, const bool& open) {
  co_await Inner(trace, "a nested routine starts at once");
  co_await NextFrame{};
  trace.push_back("frame");
  co_await RealSeconds{1};
  trace.push_back("real");
  co_await Until{[&] { return open; }};
  trace.push_back("condition");
  // Awaiting the handle resumes after the callback has run, hence "game" before "joined".
  co_await Scheduler::After(1, [&] { trace.push_back("game"); });
  trace.push_back("joined");
}

TEST_F(RoutineTest, OnlyGameTimeStandsStillAtScaleZero) {
  std::vector<std::string> trace;
  bool open = false;
  Time::SetScale(0);
  host->StartRoutine(EveryWait(trace, open));
  EXPECT_EQ(trace.size(), 1u);
  Step();
  EXPECT_EQ(trace.back(), "end of frame");
  // Three seconds at scale 0 pass the frame and real-time waits, then the routine is held by the
  // closed condition.
  RunFor(3);
  EXPECT_EQ(trace.back(), "real");
  open = true;
  RunFor(3);
  EXPECT_EQ(trace.back(), "condition");
  Time::SetScale(1);
  RunFor(1.1);
  EXPECT_THAT(std::span(trace).last(2), ElementsAre("game", "joined"));
}

Routine DoThenTick(std::function<void()> action, int& ticks) {
  action();
  co_await TickEachSecond(++ticks);
}

TEST_F(RoutineTest, ARoutineThatEndsItselfRunsOnToItsNextWait) {
  int ticks = 0;
  host->StartRoutine(DoThenTick([&] { host->StopRoutine("Self"); }, ticks), "Self");
  // This action destroys the routine's own host. Each routine still evaluates ++ticks before its
  // next wait and then stays ended, so the total is 2 after three seconds.
  host->StartRoutine(DoThenTick([&] { DestroyImmediate(host->GetObject()); }, ticks));
  RunFor(3);
  EXPECT_EQ(ticks, 2);
}

Routine ThrowLater() {
  co_await NextFrame{};
  throw std::runtime_error("nested failure");
}

Routine CallThrower(bool& wentOn) {
  // The nested exception surfaces at this co_await and ends the caller too, yet is reported as a
  // single fault.
  co_await ThrowLater();
  wentOn = true;
}

TEST_F(RoutineTest, AFailureEndsOnlyItsOwnRoutine) {
  bool wentOn = false;
  int ticks = 0;
  host->StartRoutine(CallThrower(wentOn));
  host->StartRoutine(TickEachSecond(ticks));
  RunFor(1);
  EXPECT_THAT(TakeFaults(), ElementsAre("nested failure"));
  EXPECT_FALSE(wentOn);
  EXPECT_EQ(ticks, 1);
}

TEST_F(RoutineTest, PostedWorkRunsOnTheMainThread) {
  // Empty means that the work has not run yet, which false could not tell apart from running on
  // the wrong thread.
  std::optional<bool> onMainThread;
  std::jthread([&] { Scheduler::Post([&] { onMainThread = Scheduler::IsMainThread(); }); }).join();
  EXPECT_FALSE(onMainThread);
  Step();
  EXPECT_EQ(onMainThread, true);
}

}  // namespace
}  // namespace Engine

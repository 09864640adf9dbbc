/*
 * Checks small gameplay helpers: colour parsing, shuffling, and Awaitable, which wraps waits and
 * routines with callbacks. Awaitables advance with the engine's frames, so the tests count steps
 * or run until a condition holds and then compare the game time.
 */
#include <set>

#include "engine/core/Time.h"
#include "game/gameplay/utils/Awaitable.h"
#include "game/gameplay/utils/Extensions.h"
#include "support/EngineTest.h"

namespace Kettlemoor {
namespace {

using GameUtilsTest = EngineTest;

// A routine that does nothing but wait, for wrapping in an Awaitable.
Routine Nap(float seconds) { co_await Seconds{seconds}; }

TEST_F(GameUtilsTest, ColoursFallBackToWhite) {
  EXPECT_EQ(Extensions::HexToColor("ff8000"), Color::Rgb(0xff8000));
  // Any leading hash signs are dropped and case doesn't matter. The warning quotes the text after
  // that, so "#red" is reported as red.
  EXPECT_EQ(Extensions::HexToColor("##FF8000"), Color::Rgb(0xff8000));
  EXPECT_EQ(Extensions::HexToColor("#red"), Colors::White);
  EXPECT_EQ(Logged("Failed to parse hex color: red, using white as fallback"), 1);
  EXPECT_EQ(Extensions::GetRarityColor(MogwickRarity(-1)), Colors::White);
}

TEST_F(GameUtilsTest, ShufflingReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  // Three items have 3! = 6 orders, the unchanged one included. With an even shuffle, 200 tries
  // miss one of them with a chance of roughly 6 * (5/6)^200, far below one in a billion.
  for (int i = 0; i < 200; ++i) orders.insert(Extensions::Shuffled<int>({1, 2, 3}));
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(GameUtilsTest, AnAwaitableUpdatesWhileItWaitsAndCompletesOnce) {
  int updates = 0, completions = 0;
  Awaitable frames = Awaitable::WaitFrames(3).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
  Step(2);
  EXPECT_TRUE(frames.IsRunning());
  Step();
  // The third step has already ended the wait, so completing it by hand must not call the callback
  // a second time.
  frames.SetCompleted();
  EXPECT_EQ(updates, 2);  // The first came before the callback was attached.
  EXPECT_EQ(completions, 1);

  // No step follows, so the callback has to run while it is being attached.
  Awaitable::Delay(0).OnComplete([&] { ++completions; });
  EXPECT_EQ(completions, 2);
}

TEST_F(GameUtilsTest, AChainRunsItsTasksInTurnAndAKilledOneNeverCompletes) {
  float secondBegan = -1;
  // The chain takes functions, not awaitables, so the second wait starts when its turn comes: at
  // 0.5, ending near 1. Had both been created up front, they would have run side by side.
  const Awaitable chain = Awaitable::Chain({[] { return Awaitable::Delay(0.5f); },
                                            [&] {
                                              secondBegan = Time::Now();
                                              return Awaitable::FromRoutine(Nap(0.5f));
                                            }});
  Awaitable killed = Awaitable::Delay(0.1f);
  killed.Kill();

  ASSERT_TRUE(RunUntil([&] { return chain.IsCompleted(); }));
  EXPECT_NEAR(secondBegan, 0.5f, 0.05f);
  EXPECT_NEAR(Time::Now(), 1, 0.1f);
  // Its 0.1 seconds are long past, but a killed awaitable still counts as running. Code that waits
  // for it to complete would wait for ever.
  EXPECT_TRUE(killed.IsRunning());
}

}  // namespace
}  // namespace Kettlemoor

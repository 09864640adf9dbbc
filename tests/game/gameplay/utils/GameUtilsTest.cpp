/*
 * Checks the small helpers for colours, shuffling, waiting, component lookup and initialisation on
 * the bare engine, without a running game. Time moves only through Step and RunUntil, so waits can
 * be measured by the frame. Failures are expected to be logged and replaced by a fallback, which
 * is why several tests count log messages.
 */
#include <set>

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "game/gameplay/utils/Awaitable.h"
#include "game/gameplay/utils/ComponentCache.h"
#include "game/gameplay/utils/Extensions.h"
#include "game/gameplay/utils/InitializationHelper.h"
#include "support/EngineTest.h"

namespace Kettlemoor {
namespace {

using GameUtilsTest = EngineTest;

// A routine of known length, to be wrapped as a task in the chain below.
Routine Nap(float seconds) { co_await Seconds{seconds}; }

TEST_F(GameUtilsTest, ColoursFallBackToWhite) {
  EXPECT_EQ(Extensions::HexToColor("ff8000"), Color::Rgb(0xff8000));
  // Leading # signs are dropped, even two of them, and capitals count the same.
  EXPECT_EQ(Extensions::HexToColor("##FF8000"), Color::Rgb(0xff8000));
  EXPECT_EQ(Extensions::HexToColor("#red"), Colors::White);
  EXPECT_EQ(Logged("Failed to parse hex color: red, using white as fallback"), 1);
  // A value outside the enum's range also ends in white.
  EXPECT_EQ(Extensions::GetRarityColor(MogwickRarity(-1)), Colors::White);
}

TEST_F(GameUtilsTest, ShufflingReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  // Three items have 3! = 6 orders. With an even shuffle, the chance that 200 tries miss one of
  // them is about one in 10^15, so the test won't fail by luck.
  for (int i = 0; i < 200; ++i) orders.insert(Extensions::Shuffled<int>({1, 2, 3}));
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(GameUtilsTest, AnAwaitableUpdatesWhileItWaitsAndCompletesOnce) {
  int updates = 0, completions = 0;
  Awaitable frames = Awaitable::WaitFrames(3).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
  Step(2);
  EXPECT_TRUE(frames.IsRunning());
  Step();
  // The third frame has already completed it, so this call must not run the callback again.
  frames.SetCompleted();
  EXPECT_EQ(updates, 2);  // The first came before the callback was attached.
  EXPECT_EQ(completions, 1);

  // A delay of 0 is over at once, and a callback attached afterwards runs immediately, with no
  // frame in between.
  Awaitable::Delay(0).OnComplete([&] { ++completions; });
  EXPECT_EQ(completions, 2);
}

TEST_F(GameUtilsTest, AChainRunsItsTasksInTurnAndAKilledOneNeverCompletes) {
  float secondBegan = -1;
  // The tasks are passed as functions, so the second one's time starts only when it is its turn:
  // begun at 0.5 seconds, done at 1.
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
  // Its 0.1 seconds are long past, yet a killed task goes on reporting that it runs. Waiting for
  // it to complete would never end.
  EXPECT_TRUE(killed.IsRunning());
}

TEST_F(GameUtilsTest, CacheRemembersHitsButNotMisses) {
  const auto object = SceneObject::Create("Thing");
  // This miss must not be stored, or the body added next would stay invisible.
  EXPECT_FALSE(Utils::ComponentCache::GetCachedComponent<Body>(object));
  const auto body = object->Add<Body>();
  EXPECT_EQ(Utils::ComponentCache::GetCachedComponent<Body>(object), body);
  DestroyImmediate(Ref<Component>(body));
  object->Add<Body>();
  // The remembered body is gone, and the cache doesn't look for its replacement until it is
  // cleared.
  EXPECT_FALSE(Utils::ComponentCache::GetCachedComponent<Body>(object));
  Utils::ComponentCache::ClearCache(object);
  EXPECT_TRUE(Utils::ComponentCache::GetCachedComponent<Body>(object));
}

TEST_F(GameUtilsTest, BatchGoesOnPastFailures) {
  struct Target : Utils::IInitializable<> {
    bool IsInitialized() const override { return ready; }
    // When broken, the throw leaves before the assignment, so ready stays false.
    void Initialize() override { ready = broken ? throw std::runtime_error("broken") : true; }
    bool ready = false, broken = false;
  } first, second, third;
  second.broken = true;
  // Only the first and third count. The failing one is logged by its index, starting from 0, and
  // the null entry is passed over.
  EXPECT_EQ(Utils::InitializationHelper::BatchInitialize({&first, &second, nullptr, &third}, "Parts"), 2);
  EXPECT_EQ(Logged("Failed to initialize Parts[1]: broken"), 1);
}

}  // namespace
}  // namespace Kettlemoor

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "game/support/Environment.h"
#include "game/support/WorldTest.h"
#include "playtest/Situation.h"
#include "playtest/monkey/GameMonkey.h"

namespace Kettlemoor {
namespace {

using namespace std::chrono_literals;

constexpr int WEALTH = 3'000'000;

// What the doomed process knows to be saved, in memory that outlives it.
struct Receipt {
  std::atomic<int> serial = 0;  // Of the last numbered save that has returned.
  std::atomic<int64_t> frames = 0;
};

// The monkey plays in a child process. Each frame ends with a numbered save, which brings the kills into the middle of
// writes and, since the record is stored whole, vouches for every save before it.
class KillTest : public WorldTest {
 protected:
  KillTest() { new (receipt) Receipt; }
  ~KillTest() override { munmap(receipt, sizeof(Receipt)); }

  [[noreturn]] void PlayUntilKilled() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
      const auto start = [&] { runtime.emplace(options, program).Start(); };
      start();
      tester.runFrame = [&] {
        runtime->Step();
        GameData::I()->SetHighScore(GameData::I()->HighScore() + 1);
        receipt->serial = GameData::I()->HighScore();
        ++receipt->frames;
      };
      Playtest::GameMonkey(tester, *options.seed, start).Play(3600);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
    }
    _exit(1);
  }

  void PlayAndKill(int64_t frames, std::chrono::microseconds delay) {
    receipt->frames = 0;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) PlayUntilKilled();

    int status = 0;
    while (receipt->frames < frames) {
      ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "The game ended by itself";
      std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game ended by itself";
  }

  void ExpectNothingLost() {
    runtime.emplace(options, program).Start();
    const auto data = GameData::I();
    EXPECT_THAT(data->HighScore() - receipt->serial, testing::AnyOf(0, 1)) << "One more may have been under way";
    receipt->serial = data->HighScore();
    const auto saved = [&] {
      return std::tuple(data->GetCurrency("Money"), data->CurrentBaseLevel(), data->OwnedMogwickIds(),
                        data->MogwickMoneyGenerated());
    };
    const auto found = saved();

    ASSERT_TRUE(RunUntil(Playtest::IsInSession));
    EXPECT_EQ(saved(), found);
    EXPECT_NO_THROW(Playtest::Invariants().Check());
    EXPECT_EQ(Logged("damaged") + Logged("Error occured"), 0);
  }

  Receipt* const receipt =
      static_cast<Receipt*>(mmap(nullptr, sizeof(Receipt), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(KillTest, NoSaveThatHasReturnedIsLost) {
  const int kills = NumberFromEnvironment("KILLS", 6);
  std::mt19937 random(1);
  for (const int id : {2, 5, 11, 104}) GameData::I()->UnlockMogwick(id);

  for (int round = 0; round < kills && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    Wallet()->SetMoney(WEALTH);
    if (Home()->CurrentSlots() == 0) Put(Home(), 0, 17);
    options.seed = round;
    options.simulatedFrom = DateTime::UtcNow().AddSeconds(3600);
    runtime.reset();
    ClearLog();

    // Every fourth kill comes while the store is opened or the base restored.
    const bool early = round % 4 == 3;
    const int64_t frames = random() % (early ? 5 : 2400);
    ASSERT_NO_FATAL_FAILURE(PlayAndKill(frames, 1us * (random() % (early ? 30'000 : 2000))));
    ExpectNothingLost();
  }
}

}  // namespace
}  // namespace Kettlemoor

/*
 * Starts the game, waits until its remote configuration is loaded and checks what the start has
 * reported and which values are in force. Tests that need other values write remote.json or make
 * the fetch fail before they call Start, because the values are read during it. The last test
 * restarts the runtime instead and follows the player's record across the starts.
 */
#include "app/monitor/GameData.h"
#include "game/remote/RemoteConfigMonitor.h"
#include "game/support/GameTest.h"
#include "services/remote/RemoteValueService.h"
#include "support/JsonLines.h"

namespace Kettlemoor {
namespace {

class StartUpTest : public GameTest {
 protected:
  void Start() {
    runtime->Start();
    ASSERT_TRUE(RunUntil(RemoteConfigMonitor::AllDataLoaded));
  }
  static void Override(std::string_view json) { Storage::WriteFile(Storage::DataDirectory() / "remote.json", json); }
  static size_t WheelCount() { return LuckWheelRemoteConfig::Instance()->luckyWheelDatas.value().size(); }
};

TEST_F(StartUpTest, AStartOfTheGameReportsItsSession) {
  Start();
  EXPECT_TRUE(RemoteConfigInstance::IsFetchSuccess());
  EXPECT_EQ(Logged("Failed to deserialize"), 0);
  EXPECT_THAT(TrackedEvents(), testing::Contains(R"(user_behaviour {"app_open_hour":12})"));
  EXPECT_EQ(TrackedProperty("session"), "1");
  EXPECT_EQ(TrackedProperty("active_day"), "0");
  EXPECT_EQ(JournalEntries("attribution.jsonl", "start").size(), 1u);
}

TEST_F(StartUpTest, ASectionInTheDataDirectoryWinsOverTheShippedOne) {
  Override(R"({"GamePlayRemoteConfig": {"timeTurnOffNativeCollapse": 9}})");
  Start();
  EXPECT_EQ(GamePlayRemoteConfig::Instance()->timeTurnOffNativeCollapse, 9);
  // The monitor keeps a section of its own, which has to agree with the shared instance.
  EXPECT_EQ(RemoteConfigMonitor::Instance()->_gamePlayRemoteConfig.timeTurnOffNativeCollapse, 9);
  // The file names one section, so the wheels must still come from the shipped values.
  EXPECT_EQ(WheelCount(), 4u);
}

TEST_F(StartUpTest, TheWheelsSurviveDamagedValuesAndAFailedFetch) {
  // In order: text that breaks off, valid JSON that is not an object, a known section with a field
  // of the wrong type, and no answer at all.
  const std::pair<void (*)(), const char*> cases[] = {
      {[] { Override(R"({"LuckWheelRemoteConfig": {"cool)"); }, "remote.json is ignored: "},
      {[] { Override("[]"); }, "remote.json is ignored: "},
      {[] { Override(R"({"LuckWheelRemoteConfig": {"luckyWheelDatas": 1}})"); }, "Failed to deserialize"},
      {[] { Services::RemoteValueService::Current().fetch.fails = true; }, "Fetch Failed"},
  };
  for (const auto& [damage, line] : cases) {
    Restart();
    // Two cases in a row expect the same line, so a count of 1 proves something only if the log
    // starts empty.
    ClearLog();
    damage();
    Start();
    EXPECT_EQ(Logged(line), 1) << line;
    EXPECT_EQ(WheelCount(), 4u) << line;
  }
}

TEST_F(StartUpTest, ARecordUsedBeforeTheFirstSceneIsThePlayersOwn) {
  runtime->Start();
  GameData::I()->SetHighScore(7);

  program.lateStartUp = [] { GameData::I()->CompleteGame(1); };
  for (int start = 1; start <= 2; ++start) {
    Restart();
    runtime->Start();
    EXPECT_EQ(GameData::I()->HighScore(), 7);
    EXPECT_EQ(GameData::I()->TotalGamesPlayed(), start);
  }
}

}  // namespace
}  // namespace Kettlemoor

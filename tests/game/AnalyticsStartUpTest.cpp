/*
 * Starts the complete game, waits until its remote values are loaded, and checks what was reported
 * and which values won. Values come from the shipped settings, from a remote.json in the data
 * directory and from a fetch, and each test disturbs one of these before Start. The number of
 * wheels, 4 as shipped, serves as the sign that the shipped section is in use.
 */
#include "engine/platform/Assets.h"
#include "game/Program.h"
#include "game/remote/RemoteConfigMonitor.h"
#include "services/remote/RemoteValueService.h"
#include "support/EngineTest.h"
#include "support/JsonLines.h"

namespace Kettlemoor {
namespace {

class AnalyticsStartUpTest : public EngineTest {
 protected:
  AnalyticsStartUpTest() : EngineTest(MakeProgram()) {}

  // Returns once the monitor has all its data; before that the config instances can't be relied on
  // to hold their final values.
  void Start() {
    runtime->Start();
    ASSERT_TRUE(RunUntil(RemoteConfigMonitor::AllDataLoaded));
  }
  // Call it before Start, during which the file is read. A further call replaces the whole file.
  static void Override(std::string_view json) { Storage::WriteFile(Storage::DataDirectory() / "remote.json", json); }
  static size_t WheelCount() { return LuckWheelRemoteConfig::Instance()->luckyWheelDatas.value().size(); }
};

TEST_F(AnalyticsStartUpTest, AStartOfTheGameReportsItsSession) {
  Start();
  EXPECT_TRUE(RemoteConfigInstance::IsFetchSuccess());
  EXPECT_EQ(Logged("Failed to deserialize"), 0);
  EXPECT_THAT(TrackedEvents(), testing::Contains(R"(user_behaviour {"app_open_hour":12})"));
  // Sessions count from 1 and active days from 0, and both are reported as text.
  EXPECT_EQ(TrackedProperty("session"), "1");
  EXPECT_EQ(TrackedProperty("active_day"), "0");
  EXPECT_EQ(JournalEntries("attribution.jsonl", "start").size(), 1u);
}

TEST_F(AnalyticsStartUpTest, ASectionInTheDataDirectoryWinsOverTheShippedOne) {
  Override(R"({"GamePlayRemoteConfig": {"timeTurnOffNativeCollapse": 9}})");
  Start();
  // The value must reach the config's own instance as well as the monitor's copy. The override
  // names one section, so the wheels keep their shipped values.
  EXPECT_EQ(GamePlayRemoteConfig::Instance()->timeTurnOffNativeCollapse, 9);
  EXPECT_EQ(RemoteConfigMonitor::Instance()->_gamePlayRemoteConfig.timeTurnOffNativeCollapse, 9);
  EXPECT_EQ(WheelCount(), 4u);
}

TEST_F(AnalyticsStartUpTest, TheWheelsSurviveDamagedValuesAndAFailedFetch) {
  // Two files that are unusable as a whole (cut off, and a list where an object belongs), one
  // field of the wrong type, and a fetch that fails. Each has its own log line, and the wheels
  // must come through all of them.
  const std::pair<void (*)(), const char*> cases[] = {
      {[] { Override(R"({"LuckWheelRemoteConfig": {"cool)"); }, "remote.json is ignored: "},
      {[] { Override("[]"); }, "remote.json is ignored: "},
      {[] { Override(R"({"LuckWheelRemoteConfig": {"luckyWheelDatas": 1}})"); }, "Failed to deserialize"},
      {[] { Services::RemoteValueService::Current().fetch.fails = true; }, "Fetch Failed"},
  };
  for (const auto& [damage, line] : cases) {
    Restart();
    // Every case may log its line once, so lines from earlier cases have to go first.
    ClearLog();
    damage();
    Start();
    EXPECT_EQ(Logged(line), 1) << line;
    EXPECT_EQ(WheelCount(), 4u) << line;
  }
}

TEST_F(AnalyticsStartUpTest, EachShippedWheelHasEightRealPrizesAndLeadsToTheNext) {
  Start();
  const std::string creatures = ParseJson(Assets::Read("tables/creatures.json")).dump();
  const int skinCount = ParseJson(Assets::Read("tables/characters.json")).at("characterDatas").size();
  // For each wheel but the last, the creature among its prizes that opens the next one.
  const int opensNextWheel[] = {26, 126, 1026};

  for (int id = 0; id < 4; ++id) {
    SCOPED_TRACE(id);
    const LuckyWheelData wheel = LuckWheelRemoteConfig::Instance()->luckyWheelDatas->at(id).value();
    EXPECT_EQ(wheel.idSpinWheel, id);
    ASSERT_EQ(wheel.itemRewardLuckyWheels.value().size(), 8u);
    // The last wheel leads nowhere, so it counts as done from the start. This also keeps the test
    // below from reading a fourth entry of the three-entry table, because the || stops at true.
    bool leadsOn = id == 3;
    for (const auto& prize : *wheel.itemRewardLuckyWheels) {
      if (prize.value().rewardLuckyWheelType == RewardLuckyWheelType::Mogwick) {
        // Searches the compact dump of the table as text. The colon before the number and the
        // comma after it make the match exact: 26 finds neither 126 nor 261.
        EXPECT_TRUE(creatures.find(fmt::format(R"("id":{},)", prize->value)) != std::string::npos) << prize->value;
        leadsOn = leadsOn || prize->value == opensNextWheel[id];
      } else if (prize->rewardLuckyWheelType == RewardLuckyWheelType::Skin) {
        // Skins are numbered by position from 0, so the count itself is already out of range.
        EXPECT_LT(prize->value, skinCount);
      }
    }
    EXPECT_TRUE(leadsOn);
  }
}

}  // namespace
}  // namespace Kettlemoor

/*
 * Checks that the game's saved records survive restarts, abrupt process death and odd stored
 * values, and that changes are saved exactly as often as needed. The fixture restarts the runtime
 * over the same data directory, spawns a DataMonitor to load the records and keeps the current
 * GameData in game. Tests either plant stored text before a start and read it through the getters,
 * or change data, start again and compare. Save counts are taken from the log.
 */
#include "app/gameplay/Names.h"
#include "app/monitor/DataMonitor.h"
#include "engine/platform/Storage.h"
#include "support/EngineTest.h"

namespace Vantorel {
namespace {

using ::testing::ElementsAre;

struct RecordsTest : EngineTest {
  // Restarts the runtime and clears the log, so that later counts cover this start alone. The
  // author function adjusts the monitor as it is spawned. Since game is fetched anew here,
  // pointers to records taken before a start should be fetched again too.
  Ref<DataMonitor> Start(const std::function<void(DataMonitor&)>& author = {}) {
    Restart();
    ClearLog();
    const auto monitor = Spawn<DataMonitor>(author);
    game = GameData::I();
    return monitor;
  }
  void StartCountingSaves() {
    Start([](DataMonitor& monitor) { monitor._debug = true; });
  }
  // Returns the saves logged since the last call and remembers the new total: with 3 lines logged
  // and 1 counted before, it returns 2 and keeps 3. Start clears the log but not countedSaves, so
  // counting must begin after the start.
  int TakeSaves() {
    const int saves = Logged("TrackSave");
    return saves - std::exchange(countedSaves, saves);
  }
  // Gives the key under which a record is stored, which lets a test write or read the raw text
  // without going through the record classes.
  std::string EntryOf(const std::string& key) const { return options.dataDirectory / "main" / key; }

  std::shared_ptr<GameData> game;
  int countedSaves = 0;
};

// No value is its default, so a member that is not read or not written shows.
const std::map<std::string, std::string> FULL_RECORDS = {
    {"GameData",
     R"({"FirstOpen":true,"FirstPlay":true,"Currencies":{"Money":100000001},"CurrentBaseLevel":4,"localPlayerId":2,)"
     R"("LocalPlayerId":2,"BaseLockDuration":90,"CurrentBGM":"Chase","IsSoundOn":false,"IsMusicOn":false,)"
     R"("IsVibrationOn":false,"IsSpinAvailable":false,"LastSpinTime":"a","LastAdsSpinTime":"b","AdsSpinCount":3,)"
     R"("AdsSpinDate":"c","TotalGamesPlayed":5,"TotalPlayTime":12.0,"HighScore":6,)"
     R"("GameStartTime":"2026-03-02 10:30:00","MusicVolume":0.3,"SoundVolume":0.7,"VibrationEnabled":false,)"
     R"("NotificationEnabled":false,"SelectedLanguage":"fr","PlayerName":"Zoë","EquippedSkinID":1,)"
     R"("CurrentEquippedPet":7,"ListBoosterAmount":[{"boosterItem":3,"amount":2}],"UnlockedMogwicks":[101,1],)"
     R"("UnlockedCharacters":[2],"ListUnlockPet":[7],"UnlockedSkins":[9,1],"SkinAdsWatched":{"4":2},)"
     R"("OwnedMogwickIds":{"10":101,"2":1},"MogwickMoneyGenerated":{"2":50,"10":0},)"},
    {"AudioData", R"({"IsMute":true,"MasterVolume":0.5,"MusicVolume":0.0,"SoundVolume":0.25,)"},
    {"VibrationData", R"({"Vibrate":false,)"},
    {"GameLevelData",
     R"({"CurrentLevel":2,"LevelUnlocked":5,"DictLevelPlayInfoData":{"2":{"levelId":2,"playCount":1,"victoryCount":3,)"
     R"("loseCount":4,"deadCount":5,"reviveCount":6,"skipCount":7,"replayCount":8,"score":9,"bestScore":10,"star":11}},)"},
    {"TutorialProgressData",
     R"({"CurrentStep":3,"TutorialCompleted":false,"TutorialSkipped":true,"CompletedSteps":2,)"},
};

TEST_F(RecordsTest, EveryStoredMemberIsReadAndWrittenBackUnchanged) {
  // The texts above end in a comma and lack their closing brace, so each user appends the
  // remaining members itself: here just a save time of 1, and further down the full tail that a
  // save writes.
  for (const auto& [key, members] : FULL_RECORDS) Prefs::SetString(EntryOf(key), members + R"("LastSavedTime":1})");
  const auto monitor = Start();
  // A float cannot hold 100000001 and would give 100000000, so this also shows that the amount
  // stays an integer all the way.
  EXPECT_EQ(game->GetCurrency("Money"), 100'000'001);
  EXPECT_EQ(game->GetBoosterAmount(BoosterType::Trap), 2);
  EXPECT_EQ(game->GetAdsWatchedForSkin(4), 2);
  // The stored start is 10:30, so exactly 1.5 hours means that the test clock stands at 12:00.
  EXPECT_EQ(game->GetHoursSinceGameStart(), 1.5f);

  // Emptying the storage first ensures that the texts compared below were written by SaveAllData
  // and are not the ones planted above.
  monitor->DeleteAllData();
  monitor->SaveAllData();
  for (const auto& [key, members] : FULL_RECORDS) {
    // In the format string the doubled brace stands for one closing brace. Comparing the whole
    // text also fixes the order of the members, and the save time matches only because the clock
    // does not move in between.
    EXPECT_EQ(Prefs::GetString(EntryOf(key)),
              fmt::format(R"({}"LastSavedTime":{},"IsDirty":false,"Key":"{}"}})", members, DateTime::Now().ticks, key));
  }
}

TEST_F(RecordsTest, WhatOneProcessSetsBeforeItDiesIsReadByAnother) {
  for (const DataSaveType mode : {DataSaveType::File, DataSaveType::KeyValueStore}) {
    const auto inMode = [mode](DataMonitor& monitor) { monitor._saveType = mode; };
    // Each mode stores a different amount, so the second round cannot pass by reading what the
    // first one left.
    const int money = 1000 + static_cast<int>(mode);
    // The parent gives up its runtime before the child process builds one over the same data
    // directory.
    runtime.reset();
    // The statement runs in a child process. SIGKILL cannot be caught, so no destructor or exit
    // handler gets to save: only what SetCurrency had already handed over can be found afterwards.
    EXPECT_EXIT(
        {
          runtime.emplace(options);
          Spawn<DataMonitor>(inMode);
          GameData::I()->SetCurrency("Money", money);
          raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    runtime.emplace(options);
    Spawn<DataMonitor>(inMode);
    EXPECT_EQ(GameData::I()->GetCurrency("Money"), money);
  }
}

TEST_F(RecordsTest, WithoutSeedingAFirstStartStoresNothing) {
  EXPECT_FALSE(DataMonitor::AllDataLoaded());
  EXPECT_FALSE(DataMonitor::Instance());
  StartCountingSaves();
  EXPECT_TRUE(DataMonitor::AllDataLoaded());
  // One load is logged for each of the five records, yet none of them is saved.
  EXPECT_EQ(Logged("TrackLoad: typeName: "), 5);
  EXPECT_EQ(TakeSaves(), 0);
  EXPECT_EQ(game->EquippedSkinID(), 9);
  EXPECT_TRUE(TutorialProgressData::I()->TutorialCompleted());
}

TEST_F(RecordsTest, SeedingNeverReplacesAStoredRecordWhateverTheProfile) {
  // Seeding offers the monitor's own values as defaults. The player id of 3 tells a seeded record
  // from a stored one.
  const auto seeding = [](DataMonitor& monitor) {
    monitor._getDefaultFromMonitor = monitor._debug = true;
    monitor._profileId = "other";
    monitor._gameData->localPlayerId = 3;
  };
  Start(seeding);
  // Nothing is stored yet, so all five records are seeded and saved once.
  EXPECT_EQ(Logged("TrackSave"), 5);
  EXPECT_EQ(game->LocalPlayerId(), 3);
  game->SetLocalPlayerId(1);

  const auto monitor = Start(seeding);
  EXPECT_EQ(Logged("TrackSave"), 0);
  // Writing the member directly goes around the setter, so the 2 is not stored and loading brings
  // back the 1 set before the restart.
  game->localPlayerId = 2;
  monitor->LoadAllData();
  EXPECT_EQ(monitor->_gameData->LocalPlayerId(), 1);
}

TEST_F(RecordsTest, StoredValuesObeyTheSettersRules) {
  // Values outside their range are pulled to the nearest limit: -5 becomes 1, and the volumes 7
  // and -1 become 1 and 0. A null list reads as empty, and an unreadable start time counts as no
  // time passed.
  Prefs::SetString(EntryOf("GameData"), R"({"BaseLockDuration":-5,"MusicVolume":7,"SoundVolume":-1,)"
                                        R"("ListUnlockPet":null,"GameStartTime":"yesterday"})");
  // LevelUnlocked is absent here, so it must be raised to the current level of 4.
  Prefs::SetString(EntryOf("GameLevelData"), R"({"CurrentLevel":4})");
  Start();
  EXPECT_EQ(game->BaseLockDuration(), 1);
  EXPECT_EQ(game->MusicVolume(), 1);
  EXPECT_EQ(game->SoundVolume(), 0);
  EXPECT_FALSE(game->CheckPetUnlock(0));
  EXPECT_EQ(game->GetTimeSinceGameStart(), 0);
  EXPECT_EQ(GameLevelData::I()->LevelUnlocked(), 4);
}

TEST_F(RecordsTest, AnOperationSavesOnceAndARefusedOneNotAtAll) {
  StartCountingSaves();
  const auto levels = GameLevelData::I();
  struct Case {
    const char* name;
    std::function<void()> operation;
    // Expected saves for the first and the second run. {1, 0} means that the repeat found nothing
    // left to change, {1, 1} that each run saves, and {0, 0} that the request is refused or only
    // reads.
    std::array<int, 2> savesWhenDoneTwice;
  };
  // The cases share one state and depend on their order. For example, adding 5 twice leaves 10 in
  // Money, which "spend all" takes in its first run so that the second is refused; skin 2 must be
  // unlocked before it can be equipped.
  const Case cases[] = {
      {"add nothing", [&] { game->AddCurrency("Money", 0); }, {0, 0}},
      {"add", [&] { game->AddCurrency("Money", 5); }, {1, 1}},
      {"spend nothing", [&] { EXPECT_FALSE(game->SpendCurrency("Money", 0)); }, {0, 0}},
      {"spend all", [&] { game->SpendCurrency("Money", 10); }, {1, 0}},
      {"fill slot", [&] { game->SetOwnedMogwickId(3, 7); }, {1, 0}},
      {"empty slot", [&] { game->SetOwnedMogwickId(3, -1); }, {1, 0}},
      {"clear slot money", [&] { game->SetSlotMoneyGenerated(3, -1); }, {1, 1}},
      {"unlock creature", [&] { game->UnlockMogwick(4); }, {1, 0}},
      {"equip locked skin", [&] { game->EquipSkin(2); }, {0, 0}},
      {"unlock skin", [&] { game->UnlockSkin(2); }, {1, 0}},
      {"equip skin", [&] { game->EquipSkin(2); }, {1, 1}},
      {"lock skin", [&] { game->LockSkin(2); }, {1, 0}},
      {"unequip", [&] { game->EquipSkin(-1); }, {1, 1}},
      {"watch ad", [&] { game->AddAdsWatchedForSkin(2); }, {1, 1}},
      {"clear ads", [&] { game->ClearAdsProgressForSkin(2); }, {1, 0}},
      {"stock locked booster", [&] { game->AddBoosterAmount(BoosterType::Trap, 5); }, {1, 1}},
      {"unlock booster", [&] { game->UnlockBooster(BoosterType::Trap); }, {1, 0}},
      {"use booster", [&] { game->UseBooster(BoosterType::Trap); }, {1, 0}},
      {"remove booster", [&] { game->RemoveBooster(BoosterType::Trap); }, {1, 0}},
      {"complete game", [&] { game->CompleteGame(9); }, {1, 1}},
      {"peek at level", [&] { EXPECT_FALSE(levels->GetLevelPlayInfoData(7, false)); }, {0, 0}},
      {"create level", [&] { EXPECT_EQ(levels->GetLevelPlayInfoData(7)->levelId, 7); }, {1, 0}},
      {"remove level", [&] { levels->RemoveLevelPlayInfoData(7); }, {1, 0}},
      {"reset tutorial", [&] { TutorialProgressData::I()->ResetTutorial(); }, {1, 1}},
  };
  for (const Case& each : cases) {
    for (const int saves : each.savesWhenDoneTwice) {
      each.operation();
      EXPECT_EQ(TakeSaves(), saves) << each.name;
    }
  }
  EXPECT_EQ(Logged("Booster not found: Trap", Log::Severity::Error), 2);
  // Filling the slot ran twice with the same id, but only the run that changed something may log.
  EXPECT_EQ(Logged("💾 Set mogwick ID 7 for slot 3 in GameData"), 1);
}

TEST_F(RecordsTest, AmountsStayBetweenZeroAndTheLargestInt) {
  Start();
  game->UnlockBooster(BoosterType::Speed);
  // Two additions make 4,000,000,000, beyond the largest int of 2,147,483,647, so the second must
  // stop at the limit instead of wrapping to a negative number.
  for (int i = 0; i < 2; ++i) {
    game->AddCurrency("Money", 2'000'000'000);
    game->AddBoosterAmount(BoosterType::Speed, 2'000'000'000);
    game->AddAdsWatchedForSkin(5, 2'000'000'000);
  }
  EXPECT_TRUE(game->SpendCurrency("Money", 1));
  game->SetCurrency("Debt", -5);
  game->AddAdsWatchedForSkin(1, -5);

  Start();
  EXPECT_EQ(game->GetCurrency("Money"), INT32_MAX - 1);
  EXPECT_EQ(game->GetBoosterAmount(BoosterType::Speed), INT32_MAX);
  EXPECT_EQ(game->GetAdsWatchedForSkin(5), INT32_MAX);
  EXPECT_EQ(game->GetCurrency("Debt"), 0);
  EXPECT_EQ(game->GetAdsWatchedForSkin(1), 0);
  // Skin 1 is listed although its count was held at 0. The order is that of first use, 5 before 1,
  // not numeric, and it survives the restart.
  EXPECT_THAT(game->GetSkinsWithAdsProgress(), ElementsAre(5, 1));
}

TEST_F(RecordsTest, ADrawnNameSticksAfterARestartAndABrokenOneStillSaves) {
  // Counts the distinct names among ten reads. It goes through game, which Start replaces, so the
  // same lambda serves each run.
  const auto namesRead = [&] {
    std::set<std::string> names;
    for (int i = 0; i < 10; ++i) names.insert(game->PlayerName());
    return names.size();
  };
  Start();
  game->Save();
  // Until a restart, repeated reads still draw different names, even after a save.
  EXPECT_GT(namesRead(), 1u);
  Start();
  EXPECT_EQ(namesRead(), 1u);

  // The byte 0xFF never occurs in valid UTF-8. It must not make the save fail, and it reads back
  // as the replacement character.
  game->SetPlayerName("Bo\xff");
  Start();
  EXPECT_EQ(game->PlayerName(), "Bo\uFFFD");
}

TEST_F(RecordsTest, GoingBackALevelKeepsItUnlockedAndItsStatistics) {
  Start();
  GameLevelData::I()->SetCurrentLevel(5);
  // The statistics are set before going back, so that the return to level 2 has something it could
  // lose.
  GameLevelData::I()->GetLevelPlayInfoData(5)->playCount = 3;
  GameLevelData::I()->SetCurrentLevel(2);
  Start();
  EXPECT_EQ(GameLevelData::I()->LevelUnlocked(), 5);
  EXPECT_EQ(GameLevelData::I()->GetLevelPlayInfoData(5)->playCount, 3);
}

TEST_F(RecordsTest, DrawnNamesAreDistinct) {
  // A negative request gives no names, and one for 500 gives 200, which is as many as there are.
  // Putting them in a set would shrink the count if a name occurred twice.
  for (const auto& [asked, given] : {std::pair{-1, 0u}, {7, 7u}, {500, 200u}}) {
    const std::vector<std::string> names = Names::GetRandomPopularNames(asked);
    EXPECT_EQ(names.size(), given);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), given);
  }
}

}  // namespace
}  // namespace Vantorel

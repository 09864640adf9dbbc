/*
 * Damages what the game reads or writes (saved records, the preferences database, remote values,
 * tables, the disk, the clock, the window) and checks that it carries on or ends with one clear
 * line. A test starts from a saved game with known progress, applies a Damage to good bytes while
 * the game is stopped, starts again, then looks at the log, the progress and whether play is still
 * possible. Failures that end the program are run in a child process. The order matters
 * throughout: data is changed before the start that reads it, and leftovers of the previous case
 * are removed first.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Storage.h"
#include "engine/render/Graphics.h"
#include "engine/window/RunWindowed.h"
#include "game/remote/LuckWheelRemoteConfig.h"
#include "game/support/WorldTest.h"
#include "playtest/Situation.h"
#include "playtest/monkey/GameMonkey.h"

namespace Kettlemoor {
namespace {

namespace fs = std::filesystem;

using Damage = std::function<std::string(std::string)>;

// The name labels a failure. The damage is a function of the good bytes, so that cases can share
// one intact original.
struct Case {
  const char* name;
  Damage damage;
  const char* line;  // Part of what the player is told.
};

// Half of a JSON object has lost its closing brace, so it can't be parsed.
std::string Halved(std::string bytes) { return bytes.substr(0, bytes.size() / 2); }

// Flips one bit. At position 0 of a JSON object this turns { (0x7B) into ; (0x3B). A position past
// the end throws, so the input must be longer than that.
Damage Flipped(size_t at) {
  return [at](std::string bytes) {
    bytes.at(at) ^= 0x40;
    return bytes;
  };
}

Damage Replaced(std::string text) {
  return [text](std::string) { return text; };
}

// Stays valid JSON and changes only the members named. The update is shallow: a nested map is
// replaced whole, not merged, which is why cases that add odd slots to OwnedMogwickIds repeat the
// good ones, 0 and 5.
Damage Patched(std::string members) {
  return [members](std::string text) {
    Json document = ParseJson(text);
    document.update(ParseJson(members));
    return Dump(document);
  };
}

// No file of this process can be written to while one lives.
class FullDisk {
 public:
  // Exceeding the size limit raises SIGXFSZ, which would kill the process; ignored, it lets the
  // write fail with an error as on a full disk. That is why the signal is dealt with before the
  // limit drops. The hard limit is kept, since without privileges it could not be raised again.
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit nothing{0, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() {
    // The limit goes back first, so that no write can meet it once the signal has its old action
    // again.
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit limit_{};
};

// A player with $4321 and two creatures, who hears no more of the log than a real one does.
class DamagedInputTest : public WorldTest {
 protected:
  static constexpr int MONEY = 4321;

  // Lets the game's own switch silence the log, then plays just enough to have progress worth
  // losing: creature 2 in slot 0 and creature 17 in slot 5.
  void SetUp() override {
    Log::IgnoreSwitch(false);
    Begin();
    Wallet()->SetMoney(MONEY);
    Put(Home(), 0, 2);
    Put(Home(), 5, 17);
  }

  // Preference keys look like paths below the data directory, with a folder for the profile. A
  // rejected record is kept under the same key with .bad added.
  std::string RecordKey(const char* record = "GameData") const { return options.dataDirectory / "main" / record; }

  // With the log off from the start, since how early it goes off depends on the network.
  void StartQuietly() {
    // Cleared first, so that the counts afterwards cover this start alone.
    ClearLog();
    Log::SetEnabled(false);
    Begin();
  }

  // Gets back to play from whatever is open, walks for a moment and checks the invariants, so a
  // start that merely avoids crashing isn't enough.
  void ExpectPlayable() {
    Playtest::GameMonkey(tester, 1, [] {}).BackToPlay();
    tester.Steer({1, 0}, 0.2);
    Playtest::Invariants().Check();
  }

  // Draws a frame with each popup open, because an odd value may do no harm until it is shown.
  // ExpectPlayable then leaves the popup, so that the next button can be tapped.
  void OpenEveryPopup() {
    for (const char* menu : {"Rebirth", "Shop", "Spin", "Skin", "Pet", "Gallery", "Settings"}) {
      tester.Tap(std::string(menu) + "Button");
      tester.Wait(0.3);
      Graphics::CaptureFrame();
      ExpectPlayable();
    }
  }

  void ExpectProgressKept() {
    EXPECT_EQ(Wallet()->money, MONEY);
    EXPECT_EQ(Home()->CurrentSlots(), 2);
  }

  // Through the program's own entry point.
  int RunProgram() {
    // Call it within EXPECT_EXIT: the environment, the log's sink and the alarm are changed for
    // the whole process, and there that is the child. The string must outlive the call, as the
    // arguments point into it.
    const std::string directory = "--data-dir=" + options.dataDirectory.string();
    const char* arguments[] = {"mogwicks", directory.c_str()};
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Log::SetSink(nullptr);
    alarm(60);  // A program that does start would run for ever.
    return RunWindowed(2, arguments, program);
  }
};

TEST_F(DamagedInputTest, AnUnreadableRecordIsKeptAndTheGameStartsAfresh) {
  // From bytes that are no JSON, through JSON of the wrong shape, to a number no integer holds and
  // nesting deep enough to exhaust a recursive parser's stack. Where one member is at fault, the
  // log has to name it.
  const Case cases[] = {
      {"truncated", Halved, "GameData"},
      {"bit-flipped", Flipped(0), "GameData"},
      {"no object", Replaced("[1, 2]"), "GameData"},
      {"text for a number", Patched(R"({"CurrentBaseLevel": "high"})"), "CurrentBaseLevel"},
      {"list for a map", Patched(R"({"OwnedMogwickIds": [1]})"), "OwnedMogwickIds"},
      {"too large", Patched(R"({"Currencies": {"Money": 1e30}})"), "Money"},
      {"nested without end", Replaced(std::string(100'000, '[')), "GameData"},
  };
  const std::string good = Prefs::GetString(RecordKey());
  for (const auto& [name, damage, line] : cases) {
    SCOPED_TRACE(name);
    Restart();
    // Without this, the copy from the previous case could pass for the one expected now.
    Prefs::Delete(RecordKey() + ".bad");
    Prefs::SetString(RecordKey(), damage(good));
    StartQuietly();
    EXPECT_EQ(Logged(line, Log::Severity::Error), 1);
    // Compared inside EXPECT_TRUE, so a mismatch doesn't print 100,000 brackets. The copy must
    // match the damaged record byte for byte.
    EXPECT_TRUE(Prefs::GetString(RecordKey() + ".bad") == damage(good));
    EXPECT_EQ(Wallet()->money, GameController::STARTING_MONEY);
    ExpectPlayable();
  }
}

TEST_F(DamagedInputTest, DamageToTheLesserRecordsCostsNoProgress) {
  const char* const records[] = {"AudioData", "VibrationData", "GameLevelData", "TutorialProgressData"};
  Restart();
  // The same cut-off text goes into all four, and each must be reported once under its own key.
  // Money and creatures live in GameData, which stays intact.
  for (const char* record : records) Prefs::SetString(RecordKey(record), R"({"LastSaved)");
  StartQuietly();
  for (const char* record : records) EXPECT_EQ(Logged(RecordKey(record), Log::Severity::Error), 1) << record;
  ExpectProgressKept();
}

TEST_F(DamagedInputTest, SavedIdsOutOfRangeAreToldAndPlayedAround) {
  struct Oddity {
    const char* members;
    std::vector<const char*> lines;
    bool isCopied;  // Since the start changes it.
  };
  // Well-formed records with impossible contents: ids below zero, beyond the tables or at the
  // limits of a 32-bit int, and dates that are none. The usable part, such as the creatures in
  // slots 0 and 5, has to survive beside them.
  const Oddity cases[] = {
      {R"({"CurrentBaseLevel": 2147483647, "LocalPlayerId": 99, "EquippedSkinID": 9999, "CurrentEquippedPet": 77})",
       {"base level: 2147483647", "Set LocalPlayerId", "skin: 9999", "pet: 77"},
       true},
      {R"({"CurrentBaseLevel": -3, "LocalPlayerId": -1, "EquippedSkinID": -7, "CurrentEquippedPet": -7})",
       {"base level: -3", "Set LocalPlayerId", "skin: -7", "pet: -7"},
       true},
      {R"({"OwnedMogwickIds": {"0": 2, "5": 17, "1": 9999, "2": -4, "11": 1}})",
       {"creature: 9999", "creature: -4", "slot: 11"},
       true},
      {R"({"OwnedMogwickIds": {"0": 2, "5": 17, "-1": 1, "40": 1}, "MogwickMoneyGenerated": {"0": -9, "5": 2147483647},
           "UnlockedMogwicks": [-1, 9999], "UnlockedSkins": [-2, 9999], "ListUnlockPet": [-2, 99],
           "SkinAdsWatched": {"9999": 1, "3": -5}, "BaseLockDuration": 2147483647, "CurrentBGM": "none",
           "ListBoosterAmount": [{"boosterItem": 99, "amount": 1}, {"boosterItem": 1, "amount": -5}],
           "IsSpinAvailable": false, "LastSpinTime": "soon", "AdsSpinCount": -2147483648, "AdsSpinDate": "2026-03-02",
           "GameStartTime": "0001-01-01 00:00:00", "PlayerName": "<color=\n\u0000"})",
       {"slot: -1", "slot: 40"},
       false},
  };
  const std::string good = Prefs::GetString(RecordKey());
  for (const auto& [members, lines, isCopied] : cases) {
    SCOPED_TRACE(members);
    Restart();
    const std::string odd = Patched(members)(good);
    Prefs::SetString(RecordKey(), odd);
    // The copy's folder is named after the time to the second, so the clock is set first and the
    // expected name is taken from it just before the start. The time chosen is the next midnight
    // in UTC.
    SimulateWallClock(DateTime::UtcNow().Date().AddSeconds(86'400));
    const std::string profile = "before-" + DateTime::Now().Format("yyyy-MM-dd-HH-mm-ss");
    StartQuietly();
    for (const char* line : lines) EXPECT_EQ(Logged(line), 1) << line;
    ExpectProgressKept();
    const std::string copy = Prefs::GetString((options.dataDirectory / profile / "GameData").string());
    // The flag compares as 0 or 1, so the copy is announced once or not at all.
    EXPECT_EQ(Logged(profile), isCopied);
    EXPECT_EQ(!copy.empty(), isCopied);
    for (const char* member : {"CurrentBaseLevel", "OwnedMogwickIds"}) {
      if (!copy.empty()) {
        // The copy must hold the odd values as they were saved, which shows that it was taken
        // before the start changed them.
        EXPECT_EQ(ParseJson(copy)[member], ParseJson(odd)[member]);
      }
    }
    OpenEveryPopup();
  }
}

TEST_F(DamagedInputTest, ADamagedDatabaseIsSetAsideUntouched) {
  const Case cases[] = {
      {"truncated", Halved, "set aside"},
      {"header", Flipped(3), "set aside"},
      {"page", Flipped(4096), "set aside"},
      {"no database", Replaced("Dear diary, today I stole a mogwick."), "set aside"},
  };
  const fs::path file = options.dataDirectory / "prefs.db", aside = file.string() + ".damaged";
  for (const auto& [name, damage, line] : cases) {
    SCOPED_TRACE(name);
    // Closes the database before its file is touched; otherwise the open runtime could still write
    // to it.
    runtime.reset();
    fs::remove(aside);
    const std::string damaged = damage(Storage::ReadFile(file).value());
    Storage::WriteFile(file, damaged);
    ClearLog();
    // The damage is found while the runtime is built, so the line is checked before the game
    // begins. The set-aside file is compared after that, when the new database has already been in
    // use.
    runtime.emplace(options, program);
    EXPECT_EQ(Logged(line, Log::Severity::Error), 1);
    Begin();
    EXPECT_TRUE(Storage::ReadFile(aside) == damaged);
    ExpectPlayable();
  }
}

TEST_F(DamagedInputTest, DamagedRemoteValuesGiveWayToTheShippedOnes) {
  const Case cases[] = {
      {"truncated", Halved, "remote.json is ignored"},
      {"bit-flipped", Flipped(0), "remote.json is ignored"},
      {"no object", Replaced("7"), "remote.json is ignored"},
      {"number for a section", Patched(R"({"LuckWheelRemoteConfig": 7})"), "key LuckWheelRemoteConfig"},
      {"text for a number", Patched(R"({"LuckWheelRemoteConfig": {"cooldownTime": "x"}})"), "cooldownTime"},
      {"map for a list", Patched(R"({"RewardedVideoConfigSDK": {"Units": {}}})"), "key RewardedVideoConfigSDK"},
  };
  // The damage is applied to the shipped settings, and the result goes into the data directory,
  // where it would take precedence. The cooldown is read beforehand as the value to fall back on.
  const std::string good = Assets::Read("settings/remote.json");
  const float cooldown = LuckWheelRemoteConfig::Instance()->cooldownTime;
  for (const auto& [name, damage, line] : cases) {
    SCOPED_TRACE(name);
    Storage::WriteFile(options.dataDirectory / "remote.json", damage(good));
    Restart();
    StartQuietly();
    // At least once, since one bad value may be reported more than once.
    EXPECT_GE(Logged(line, Log::Severity::Error), 1);
    EXPECT_EQ(LuckWheelRemoteConfig::Instance()->cooldownTime, cooldown);
    ExpectProgressKept();
    ExpectPlayable();
  }
}

TEST_F(DamagedInputTest, ADamagedTableEndsTheProgramWithOneLine) {
  const fs::path shipped = Assets::Root(), root = options.dataDirectory / "assets";
  fs::create_directory(root);
  // Links stand in for the folders that stay intact. The tables are real copies, so damaging them
  // leaves the shipped ones alone.
  for (const char* folder : {"art", "skeletons", "settings", "sound"}) {
    fs::create_directory_symlink(shipped / folder, root / folder);
  }
  runtime.reset();

  const Damage damages[] = {Halved, Flipped(0), Replaced("7")};
  size_t count = 0;
  for (const auto& table : fs::directory_iterator(shipped / "tables")) {
    const std::string name = "tables/" + table.path().filename().string();
    // Restores all the tables, including the one damaged in the previous round, so exactly one is
    // bad at a time. The damages take turns: the fourth table is halved again like the first.
    fs::copy(shipped / "tables", root / "tables", fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    Storage::WriteFile(root / name, damages[count++ % 3](Storage::ReadFile(table).value()));
    // The other root is set in the child, so this process keeps the shipped assets for the restart
    // below. The pattern is anchored at both ends: apart from an optional warning about sound, one
    // line naming the table is all that may be printed.
    EXPECT_EXIT((Assets::SetRoot(root), _exit(RunProgram())), testing::ExitedWithCode(1),
                "^(warning: There is no sound[^\n]+\n)?mogwicks: " + name + ": [^\n]+\n$");
  }
  // An empty folder would otherwise pass without testing anything.
  EXPECT_GT(count, 0u);

  runtime.emplace(options, program);
  Begin();
  ExpectProgressKept();
}

TEST_F(DamagedInputTest, AReadOnlyDirectoryEndsTheProgramWithOneLine) {
  constexpr uid_t NOBODY = 65534;  // Root may write anywhere.
  runtime.reset();
  fs::permissions(options.dataDirectory, fs::perms{0555});
  // As root, the child first becomes another user, since permissions don't hold root back. If that
  // fails it exits with 2, which the expected 1 rejects. This process keeps its identity.
  EXPECT_EXIT(_exit(geteuid() == 0 && seteuid(NOBODY) != 0 ? 2 : RunProgram()), testing::ExitedWithCode(1),
              "^mogwicks: Cannot write to the data directory [^\n]+\n$");
  // Has to come before the new runtime, which needs to write here.
  fs::permissions(options.dataDirectory, fs::perms::owner_all);

  runtime.emplace(options, program);
  Begin();
  ExpectProgressKept();
}

TEST_F(DamagedInputTest, AFullDiskIsToldOnceAndSavingResumes) {
  // The error below has to get through although the log is switched off.
  ASSERT_FALSE(Log::IsEnabled());
  {
    const FullDisk full;
    Wallet()->SetMoney(1);
    Put(Home(), 1, 5);
    Session()->RestartGame();
    RunFor(2);
  }
  // Several saves failed in that time, but one line is enough. The next save that succeeds reports
  // the recovery and carries along what was held back: after the relaunch there are 1 + 1 = 2
  // dollars and three creatures.
  EXPECT_EQ(Logged("Nothing can be saved in " + options.dataDirectory.string(), Log::Severity::Error), 1);
  Wallet()->AddMoney(1);
  EXPECT_EQ(Logged("Saving works again"), 1);
  Relaunch();
  EXPECT_EQ(Wallet()->money, 2);
  EXPECT_EQ(Home()->CurrentSlots(), 3);
}

TEST_F(DamagedInputTest, AFullDiskLeavesTheLastSaveWhole) {
  {
    const FullDisk full;
    // The runtime is closed while the disk is still full, so the last save on closing fails too
    // and the 1 never reaches the disk.
    Wallet()->SetMoney(1);
    runtime.reset();
  }
  {
    const FullDisk full;
    // A runtime can't be built without writing, and says so by throwing. One built earlier can
    // still begin the game, as the next block shows, and neither attempt may harm the earlier
    // save.
    EXPECT_THROW(runtime.emplace(options, program), StartupError);
  }
  runtime.emplace(options, program);
  {
    const FullDisk full;
    Begin();
  }
  Relaunch();
  ExpectProgressKept();
}

TEST_F(DamagedInputTest, AClockSetBackHoldsNothingUp) {
  // An ad has to play out and be collected before the prize appears, hence the longer wait.
  // ExpectPlayable then leaves the popup for the next spin.
  const auto spin = [&](bool withAd) {
    tester.Tap("SpinButton");
    tester.Tap(withAd ? "SpinWithAd" : "Spin");
    if (withAd) {
      tester.WaitForText("Reward earned!", 30);
      tester.Tap("AdCollect");
    }
    tester.WaitForText("You got");
    ExpectPlayable();
  };
  spin(false);
  spin(true);
  // Puts the last free spin 400 days into the future. A wait measured from it would last just as
  // long, yet a spin with an ad must work at once.
  SimulateWallClock(DateTime::UtcNow().AddSeconds(-400 * 86'400));
  spin(true);
  EXPECT_EQ(Logged("before the last free spin"), 1);

  Restart();
  StartQuietly();
  EXPECT_EQ(Logged("before the first start"), 1);
  // Matches 00:00:00 to 00:00:09, so the few seconds since the start don't matter, while a
  // negative or huge time fails.
  EXPECT_TRUE(tester.Sees("00:00:0"));
  // One cooldown on the new clock is enough for a free spin, so the wait no longer depends on the
  // time before the clock was set back.
  SimulateWallClock(DateTime::UtcNow().AddSeconds(LuckWheelRemoteConfig::Instance()->cooldownTime));
  spin(false);
}

TEST_F(DamagedInputTest, ATinyWindowIsSurvived) {
  const Vec2i usual = Screen::Current().size;
  for (const Vec2i& size : {Vec2i{1, 1}, {2, 900}, {900, 2}, {60, 100}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    // The game is started at the odd size, which covers the first layout as well as later changes.
    options.screenSize = size;
    Relaunch();
    Graphics::CaptureFrame();
    // Buttons can be tapped reliably at the usual size only. The window shrinks again with the
    // popup open, and the random input then meets that layout.
    Screen::Current().size = usual;
    tester.Tap("SkinButton");
    Screen::Current().size = size;
    tester.Monkey(2);
    Graphics::CaptureFrame();
    Screen::Current().size = usual;
    // Gives the layout two frames to recover from the odd size before play is judged.
    Step(2);
    ExpectPlayable();
  }
}

}  // namespace
}  // namespace Kettlemoor

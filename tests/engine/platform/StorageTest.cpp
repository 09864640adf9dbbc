/*
 * Tests that preferences and files survive restarts, a killed process and damaged databases. The
 * tests write through Prefs or Storage, end or restart the runtime, and check what the next run
 * finds. A running runtime holds its data directory, so code that alters the database between
 * runs, or opens it from another process, must first reset the runtime. Damaged databases are kept
 * under a new name while the run goes on with a fresh one.
 */
#include "engine/platform/Storage.h"

#include <csignal>
#include <fstream>

#include "support/EngineTest.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr size_t PAGE = 4096;

class StorageTest : public EngineTest {
 protected:
  fs::path File(const char* name) const { return options.dataDirectory / name; }

  // Changes the database between two runs, and returns what it then held.
  std::string RestartWithDamage(const std::function<void(std::string&)>& damage) {
    // Closes the database first, so that the file is complete and the damage is not overwritten on
    // closing.
    runtime.reset();
    std::string bytes = Storage::ReadFile(File("prefs.db")).value();
    damage(bytes);
    Storage::WriteFile(File("prefs.db"), bytes);
    runtime.emplace(options, program);
    return bytes;
  }
};

TEST_F(StorageTest, PrefsOutlastTheRun) {
  // The s suffix keeps the NUL and the byte after it, which a plain C string would cut off. The
  // quote would break a statement assembled from text.
  const std::string awkward = "'); DROP TABLE prefs; --\0\xff"s;
  Prefs::SetString(awkward, awkward);
  Prefs::SetString("empty", {});
  Prefs::SetInt("coins", 1);
  Prefs::SetInt("coins", -7);
  Prefs::SetInt("gone", 1);
  Prefs::Delete("gone");
  Restart();
  EXPECT_EQ(Prefs::GetString(awkward), awkward);
  // A stored empty string is a value, so the fallback must not replace it.
  EXPECT_EQ(Prefs::GetString("empty", "fallback"), "");
  EXPECT_EQ(Prefs::GetInt("coins"), -7);
  // The key holds a string, so asking for an int gives the fallback.
  EXPECT_EQ(Prefs::GetInt(awkward, 3), 3);
  EXPECT_FALSE(Prefs::Has("gone"));

  Prefs::DeleteAll();
  Restart();
  EXPECT_FALSE(Prefs::Has("coins"));
}

TEST_F(StorageTest, AWriteSurvivesAKilledProcess) {
  // The child process opens the same directory, which this process must have released by then.
  runtime.reset();
  const auto saveAndDie = [&] {
    runtime.emplace(options, program);
    Prefs::SetInt("coins", 9);
    // The signal cannot be caught, so no destructor or orderly close runs and the value must
    // already be on its way to disk.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
  runtime.emplace(options, program);
  EXPECT_EQ(Prefs::GetInt("coins"), 9);
}

TEST_F(StorageTest, DamagedDatabasesAreSetAsideAndNeverOverwritten) {
  const std::string garbage = RestartWithDamage([](std::string& bytes) { bytes.assign(PAGE, 'x'); });

  // This one opens well; only reading its rows shows the damage.
  for (int i = 0; i < 20; ++i) Prefs::SetString(std::to_string(i), std::string(1000, 'v'));
  // Twenty values of 1000 characters need at least five pages, so ruining the last one leaves the
  // start of the file intact.
  const std::string torn =
      RestartWithDamage([](std::string& bytes) { bytes.replace(bytes.size() - PAGE, PAGE, PAGE, '\xff'); });

  EXPECT_EQ(Logged("set aside", Log::Severity::Error), 2);
  EXPECT_TRUE(Storage::ReadFile(File("prefs.db.damaged")) == garbage);
  // The second damaged file gets its own number, so it does not overwrite the first.
  EXPECT_TRUE(Storage::ReadFile(File("prefs.db.damaged-2")) == torn);
  EXPECT_FALSE(Prefs::Has("0"));
  Prefs::SetInt("coins", 1);
  Restart();
  EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

TEST_F(StorageTest, DamageDuringARunLosesNothing) {
  Prefs::SetInt("coins", 5);
  Restart();
  // Overwriting the journal's index as well makes the database notice, instead of trusting its cache.
  for (const char* name : {"prefs.db", "prefs.db-shm"}) {
    // Opening for both reading and writing keeps the file's length and overwrites its first three
    // pages in place.
    std::fstream(File(name), std::ios::in | std::ios::out) << std::string(3 * PAGE, 'x');
  }
  Prefs::SetInt("gems", 6);
  EXPECT_EQ(Logged("set aside", Log::Severity::Error), 1);
  Restart();
  // coins is not set again after the damage, so the replacement database must receive the earlier
  // values as well as the new one.
  EXPECT_EQ(Prefs::GetInt("coins"), 5);
  EXPECT_EQ(Prefs::GetInt("gems"), 6);
}

TEST_F(StorageTest, ADirectoryThatIsTakenOrUnwritableIsRefused) {
  // The fixture's own runtime already holds this directory.
  EXPECT_THAT([&] { Storage::Open(options.dataDirectory, "Game"); },
              ThrowsMessage<StartupError>(HasSubstr("already running")));
  // The parent is a regular file, so no directory can be created below it.
  EXPECT_THAT([&] { Storage::Open(File("prefs.db") / "below", "Game"); },
              ThrowsMessage<StartupError>(HasSubstr("Cannot write")));
}

TEST_F(StorageTest, AFileIsReplacedWholeOrNotAtAll) {
  const fs::path folder = File("main");
  Storage::WriteFile(folder / "save", "a long first text");
  // Shorter than the first text and with a NUL inside: leftovers of the old content or a cut at
  // the NUL would show.
  Storage::WriteFile(folder / "save", "b\0b"s);
  EXPECT_EQ(Storage::ReadFile(folder / "save"), "b\0b"s);
  EXPECT_FALSE(Storage::ReadFile(folder));

  fs::create_directory(folder / "folder");
  // A directory of that name is in the way, so the final replacement fails after the content was
  // prepared.
  EXPECT_ANY_THROW(Storage::WriteFile(folder / "folder", "text"));
  // The two entries are the saved file and the directory.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2) << "A draft was left behind";
}

}  // namespace
}  // namespace Engine

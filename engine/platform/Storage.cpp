/*
 * Opens and locks the run's one data directory, then serves its key-value store and whole-file
 * reads and writes. Storage::Open fills the shared OpenDirectory, and the Prefs functions reach
 * the store through it, so they throw until it has succeeded. ReadFile and WriteFile take any path
 * and need no open directory.
 */
#include "engine/platform/Storage.h"

#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/core/Handle.h"
#include "engine/core/PerRun.h"
#include "engine/core/Text.h"
#include "engine/platform/PrefsStore.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

using File = Handle<std::FILE, std::fclose>;

// Members are destroyed from last to first, so the store closes before the lock is let go.
struct OpenDirectory {
  fs::path path;
  File lock;
  std::optional<PrefsStore> prefs;
};

// Call this straight after the failed call. errno is copied first because building the path string
// may change it.
[[noreturn]] void ThrowLastError(const fs::path& path) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), path.string());
}

// A relative XDG_DATA_HOME is passed over. With HOME=/home/player and no XDG_DATA_HOME the result
// is /home/player/.local/share, to which Open adds the product name.
fs::path UserDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
  throw StartupError("There is no home directory to save in; name a folder with --data-dir.");
}

// The system drops the lock with the process, so a crash leaves none behind.
File Lock(const fs::path& directory) {
  File lock(std::fopen((directory / "lock").c_str(), "ae"));
  // An existing lock file may open even where no new file can be created, so the directory is
  // tested as well.
  if (!lock || access(directory.c_str(), W_OK) != 0) ThrowLastError(directory);
  if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw StartupError(fmt::format("Another copy of the game is already running on {}.", directory.string()));
  }
  return lock;
}

void WriteToDisk(const fs::path& path, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), "we"));
  // An empty write would return 0 from fwrite and look like a failure, so it skips the call.
  const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1);
  // fflush hands the bytes to the system and fsync puts them on the disk. Both come before
  // WriteFile renames the draft over the old file.
  if (!written || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) ThrowLastError(path);
}

PrefsStore& Store() {
  std::optional<PrefsStore>& prefs = PerRun<OpenDirectory>().prefs;
  if (!prefs) throw std::logic_error("The data directory is not open");
  return *prefs;
}

}  // namespace

void Storage::Open(const fs::path& directory, std::string_view productName) {
  OpenDirectory& open = PerRun<OpenDirectory>();
  const fs::path path = fs::absolute(directory.empty() ? UserDataFolder() / productName : directory).lexically_normal();
  const auto unusable = [&](std::string_view reason) {
    return StartupError(fmt::format("Cannot write to the data directory {}: {}.", path.string(), reason));
  };
  // StartupError and system_error both derive from runtime_error, so the handlers must keep this
  // order.
  try {
    fs::create_directories(path);
    // The lock is taken before the database is touched. It stays local until the store has opened,
    // so a failure there releases it.
    File lock = Lock(path);
    open.prefs.emplace(path / "prefs.db");
    open.lock = std::move(lock);
    open.path = path;
  } catch (const StartupError&) {
    throw;
  } catch (const std::system_error& error) {
    throw unusable(error.code().message());
  } catch (const std::runtime_error& error) {
    throw unusable(error.what());
  }
}

const fs::path& Storage::DataDirectory() { return PerRun<OpenDirectory>().path; }

std::optional<std::string> Storage::ReadFile(const fs::path& path) {
  const File file(std::fopen(path.c_str(), "re"));
  if (!file) return std::nullopt;
  std::string bytes;
  char block[16384];
  while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  // fread returns 0 both at the end and on an error. This test keeps a partly read file from
  // passing as a whole one.
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

void Storage::WriteFile(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // The draft lies beside its target, so the rename stays within one file system. The thread id
  // keeps two threads that write the same path apart: thread 4711 writes a.txt.4711.tmp.
  const fs::path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
  try {
    WriteToDisk(draft, bytes);
    fs::rename(draft, path);
  } catch (const std::system_error&) {
    // Taking an error code keeps a failed removal from replacing the exception that is rethrown.
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw;
  }
}

bool Prefs::Has(std::string_view key) { return Store().Get(key).has_value(); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Store().Get(key).value_or(std::string(fallback));
}

// Numbers are stored as decimal text, so a value that does not parse gives the fallback too.
int Prefs::GetInt(std::string_view key, int fallback) { return ParseNumber<int>(GetString(key)).value_or(fallback); }

void Prefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, value); }
void Prefs::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
void Prefs::Delete(std::string_view key) { Store().Delete(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }

}  // namespace Engine

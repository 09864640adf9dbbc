/*
 * Keeps text values by key in memory, backed by a SQLite table. Everything is loaded at
 * construction; reads use only the map, while writes go to the database first and then to the map.
 * `Check` turns result codes into exceptions: `Damage` makes `Replace` set the file aside and
 * build a new one from the map, and other errors reach the caller. The public methods hold the
 * mutex, and the private ones rely on that.
 */
#include "engine/platform/PrefsStore.h"

#include <sqlite3.h>

#include <utility>

#include "engine/platform/Alert.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* UPSERT = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)";
constexpr int BUSY_MILLISECONDS = 250;

// Moves the database and its journal to a name that no earlier one has.
fs::path SetAside(const std::string& file) {
  std::string aside = file + ".damaged";
  // The names run "x.damaged", "x.damaged-2", "x.damaged-3" and so on.
  for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", file, number);
  // Each side file keeps its suffix after the new name, where SQLite looks for it if the damaged
  // copy is opened.
  for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
    if (fs::exists(file + suffix)) fs::rename(file + suffix, aside + suffix);
  }
  return aside;
}

}  // namespace

void PrefsStore::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PrefsStore::PrefsStore(fs::path file) : file_(std::move(file)) {
  try {
    Connect();
    Load();
  } catch (const Damage& damage) {
    // `Load` fills the map only after all rows were read, so damage found here leads to an empty
    // new database.
    Replace(damage);
  }
}

std::optional<std::string> PrefsStore::Get(std::string_view key) const {
  const std::lock_guard lock(mutex_);
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void PrefsStore::Set(std::string_view key, std::string_view value) {
  const std::lock_guard lock(mutex_);
  // If this throws, the map keeps its old value and does not claim something that was not saved.
  Change(UPSERT, {key, value});
  values_[std::string(key)] = value;
}

void PrefsStore::Delete(std::string_view key) {
  const std::lock_guard lock(mutex_);
  Change("DELETE FROM prefs WHERE key = ?", {key});
  values_.erase(std::string(key));
}

void PrefsStore::DeleteAll() {
  const std::lock_guard lock(mutex_);
  Change("DELETE FROM prefs");
  values_.clear();
}

void PrefsStore::Connect() {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file_.c_str(), &opened);
  // SQLite usually returns a handle even when opening fails, so it is owned before the result is
  // checked.
  database_.reset(opened);
  Check(result);
  // SQLite may quietly open a write-protected file for reading only; this reports it now rather
  // than at the first write.
  if (sqlite3_db_readonly(opened, "main") == 1) Check(SQLITE_READONLY);
  sqlite3_busy_timeout(opened, BUSY_MILLISECONDS);
  Run("PRAGMA journal_mode = WAL");
  // In WAL mode this can lose the latest changes in a power cut, but does not corrupt the
  // database.
  Run("PRAGMA synchronous = NORMAL");
  Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
}

void PrefsStore::Load() {
  // Opening does not examine the contents. The check stops at the first problem and yields the
  // single row "ok" if there is none.
  if (Run("PRAGMA integrity_check(1)") != std::vector<Row>{Row{"ok"}}) Check(SQLITE_CORRUPT);
  for (Row& row : Run("SELECT key, value FROM prefs")) values_[row[0]] = std::move(row[1]);
}

void PrefsStore::Replace(const Damage& damage) {
  // Closing would otherwise write the journal into the damaged file and delete it.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database_.reset();
  const Log::Audible audible;
  // The files are moved while the arguments are evaluated, thus after closing the old database and
  // before `Connect` creates a new one.
  Log::Error("The saved data is damaged ({}). It was set aside as {}.", damage.what(), SetAside(file_).string());

  Connect();
  // During a write the map still holds the state before it; `RunOrReplace` then repeats the
  // statement.
  for (const auto& [key, value] : values_) Run(UPSERT, {key, value});
}

// A full disk fails every write, so only the first failure and the recovery are told.
void PrefsStore::Change(const char* sql, Arguments arguments) {
  const Log::Audible audible;
  try {
    RunOrReplace(sql, arguments);
  } catch (const std::runtime_error& error) {
    if (!std::exchange(isFailing_, true)) {
      Log::Error("Nothing can be saved in {} ({}).", file_.parent_path().string(), error.what());
    }
    throw;
  }
  if (std::exchange(isFailing_, false)) Log::Info("Saving works again.");
}

void PrefsStore::RunOrReplace(const char* sql, Arguments arguments) {
  // There is no database if setting the files aside failed earlier. Reads still work from memory.
  if (!database_) Check(SQLITE_CANTOPEN);
  try {
    Run(sql, arguments);
  } catch (const Damage& damage) {
    Replace(damage);
    // Tried once more only; a second failure goes to the caller.
    Run(sql, arguments);
  }
}

std::vector<PrefsStore::Row> PrefsStore::Run(const char* sql, Arguments arguments) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

  int index = 0;
  for (const std::string_view text : arguments) {
    // Parameters count from 1. An empty view may have a null pointer, which SQLite would bind as
    // NULL and the table would refuse. The text is not copied, so it must outlive the statement.
    Check(sqlite3_bind_text64(statement, ++index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                              SQLITE_UTF8));
  }

  std::vector<Row> rows;
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      if (text) row[column].assign(text, sqlite3_column_bytes(statement, column));
    }
  }
  // The loop also ends on errors, which surface only here.
  Check(result);
  return rows;
}

void PrefsStore::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  const std::string message = fmt::format("{}: {}", file_.filename().string(), sqlite3_errstr(result));
  // The statements are fixed, so a plain error means that the table is not ours. A full or busy disk is no damage.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damage(message);
  throw std::runtime_error(message);
}

}  // namespace Engine

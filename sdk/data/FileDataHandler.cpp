#include "sdk/data/FileDataHandler.h"

#include "engine/platform/Alert.h"
#include "engine/platform/Storage.h"
#include "sdk/core/KivraLogger.h"
#include "sdk/data/DataMonitorInfo.h"
#include "sdk/data/RecordFields.h"
#include "sdk/data/StoredRecord.h"

namespace Kivra::Data {
namespace {

constexpr char CHANNEL[] = "FileDataHandler";
constexpr char SAVE_FAILED[] = "Error occured when trying to save data to file: ";
constexpr char LOAD_FAILED[] = "Error occured when trying to load file at path: ";

template <class F>
bool Attempt(std::string_view complaint, const std::string& path, const F& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}{}\n{}", complaint, path, error.what());
    return false;
  }
}

bool HasDirectory(const std::filesystem::path& path) { return path.has_parent_path(); }

std::string DeleteFailed(const std::string& profile) {
  return fmt::format("Failed to delete profile data for profileId: {} at path: ", profile);
}

}  // namespace

FileDataHandler* FileDataHandler::Instance() { return &PerRun<FileDataHandler>(); }

FileDataHandler::FileDataHandler() : _dataDirPath(Storage::DataDirectory()) {}

void FileDataHandler::Setup(std::string profileId, std::filesystem::path dataDirPath, bool isDebug,
                            DataSaveType saveType) {
  KivraLogger::LogInfo(
      fmt::format("Setup: {}, {}, {}, {}", profileId, dataDirPath.string(), ToText(isDebug), ToText(saveType)),
      CHANNEL);
  _profileId = std::move(profileId);
  _dataDirPath = std::move(dataDirPath);
  _isDebug = isDebug;
  _saveType = saveType;
}

bool FileDataHandler::IsExist(const std::string& key) const { return IsExistStatic(key, _profileId); }

bool FileDataHandler::IsExistStatic(const std::string& key, const std::string& profile) {
  if (key.empty() || profile.empty()) return false;
  const std::string basePath = Instance()->BasePath(profile, key);
  bool exists = true;  // When in doubt: a record that counts as missing may be seeded over.
  Attempt(LOAD_FAILED, basePath, [&] { exists = StoredRecord(Instance()->_saveType, basePath).Exists(); });
  return exists;
}

void FileDataHandler::Save(DataBase* record, const std::string& profile) {
  if (!record) return Log::Error("Save data is null");
  const std::string key = record->Key();
  if (key.empty()) return Log::Error("Save data key is null or empty");

  const std::string basePath = BasePath(profile, key);
  std::string json;
  Attempt(SAVE_FAILED, basePath, [&] {
    if (!HasPlaceFor(basePath)) return;
    json = record->Serialize();
    if (json.empty()) return Log::Error("Failed to serialize data for key: {}", key);
    ProtectUnreadable(basePath);
    StoredRecord(_saveType, basePath).WriteText(json);
  });
  if (!_isDebug) return;

  DataMonitorInfo::I()->TrackSave(key, record->GetLastSavedTime());
  if (HasDirectory(basePath)) Attempt(SAVE_FAILED, basePath, [&] { Storage::WriteFile(basePath + ".json", json); });
  KivraLogger::LogInfo("Save: " + basePath, CHANNEL);
}

void FileDataHandler::Delete(const std::string& key) {
  if (_profileId.empty()) return;
  if (key.empty()) return Log::Error("Delete: key is null or empty");

  const std::string basePath = BasePath(_profileId, key);
  Attempt(DeleteFailed(_profileId), basePath, [&] {
    const StoredRecord stored(_saveType, basePath);
    if (_saveType == DataSaveType::File && !stored.Exists()) {
      return Log::Warning("Tried to delete profile data, but data was not found at path: {}.bin", basePath);
    }
    if (HasPlaceFor(basePath)) stored.Delete();
  });
}

void FileDataHandler::DeleteProfile(const std::string& profile) {
  const std::string directory = _dataDirPath / profile;
  Attempt(DeleteFailed(profile), directory, [&] {
    Prefs::DeleteAll();
    Log::Info("Deleted all key-value entries");
    // Without a profile the path is the data directory itself, which holds the open store.
    if (profile.empty() || !std::filesystem::is_directory(directory)) {
      return Log::Warning("Data file not found at path: {}", directory);
    }
    std::filesystem::remove_all(directory);
    Log::Info("Deleted All Data File: {}", directory);
  });
}

void FileDataHandler::ConvertData(DataSaveType from, DataSaveType to, const std::string& key,
                                  const std::string& profile) {
  if (from == to) return;
  const std::string basePath = BasePath(profile, key);
  Attempt("Failed to convert data at path: ", basePath, [&] {
    const std::string json = StoredRecord(from, basePath).ReadText().value_or("");
    if (json.empty()) return Log::Warning("No data to convert at path: {}", basePath);
    // Throws for a damaged or foreign record, which must not replace a good one.
    JsonReader::VisitText(json, JsonMode::Lenient, [](const JsonReader& in) { in.Members(); });
    if (to == _saveType) ProtectUnreadable(basePath);
    StoredRecord(to, basePath).WriteText(json);
  });
}

FileDataHandler::Outcome FileDataHandler::ReadCounted(DataBase& record, const std::string& key,
                                                      const std::string& profile) {
  const std::string basePath = BasePath(profile, key);
  const Outcome outcome = Read(record, basePath);
  if (_isDebug) {
    DataMonitorInfo::I()->TrackLoad(key);
    KivraLogger::LogInfo("Load: " + basePath, CHANNEL);
  }
  return outcome;
}

FileDataHandler::Outcome FileDataHandler::ReadUncounted(DataBase& record, const std::string& key,
                                                        const std::string& profile) {
  if (key.empty()) {
    Log::Error("LoadStatic: key is null or empty");
    return Outcome::NotFound;
  }
  const std::string basePath = BasePath(profile, key);
  const Outcome outcome = Read(record, basePath);
  if (_isDebug) KivraLogger::LogInfo("LoadStatic: " + basePath, CHANNEL);
  return outcome;
}

FileDataHandler::Outcome FileDataHandler::Read(DataBase& record, const std::string& basePath) {
  const Log::Audible audible;
  Outcome outcome = Outcome::NotFound;
  const bool isReadable = Attempt(LOAD_FAILED, basePath, [&] {
    const std::optional<std::string> json = StoredRecord(_saveType, basePath).ReadText();
    if (!json) return;
    if (!json->empty()) record.Deserialize(*json);
    outcome = json->empty() ? Outcome::Empty : Outcome::Read;
  });
  if (!isReadable || outcome == Outcome::Empty) {
    unprotected_.insert(basePath);
    Attempt("Failed to keep a copy of the unreadable data at path: ", basePath, [&] { ProtectUnreadable(basePath); });
  }
  return outcome;
}

bool FileDataHandler::HasPlaceFor(const std::string& basePath) const {
  if (_saveType != DataSaveType::File || HasDirectory(basePath)) return true;
  Log::Error("Directory path is null or empty for: {}", basePath);
  return false;
}

void FileDataHandler::ProtectUnreadable(const std::string& basePath) {
  if (!unprotected_.contains(basePath)) return;
  StoredRecord(_saveType, basePath).KeepCopy();
  unprotected_.erase(basePath);
}

std::string FileDataHandler::BasePath(const std::string& profile, const std::string& key) const {
  return _dataDirPath / profile / key;
}

}  // namespace Kivra::Data

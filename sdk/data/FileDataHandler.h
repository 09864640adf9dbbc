#pragma once

#include <boost/describe/enum.hpp>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "sdk/data/DataBase.h"

namespace Kivra::Data {

// A scrambled file for each record, or its plain JSON in the key-value store.
enum class DataSaveType { File, KeyValueStore };
BOOST_DESCRIBE_ENUM(DataSaveType, File, KeyValueStore)

// Records live under this profile, whichever the handler is set up with.
inline constexpr char MAIN_PROFILE[] = "main";

// Stores and reads records. Failures are logged and never reach the caller. What is stored but cannot be read is
// copied to its own name plus ".bad" before any save may replace it.
class FileDataHandler {
 public:
  static FileDataHandler* Instance();

  FileDataHandler();
  void Setup(std::string profileId, std::filesystem::path dataDirPath, bool isDebug,
             DataSaveType saveType = DataSaveType::File);

  bool IsExist(const std::string& key) const;  // In the configured profile.
  static bool IsExistStatic(const std::string& key, const std::string& profile = MAIN_PROFILE);

  // The defaults for a record that is missing or unreadable, and null for one that is stored empty.
  template <class T>
  std::shared_ptr<T> Load(const std::string& key, const std::string& profile = MAIN_PROFILE,
                          bool /*allowRestoreFromBackup*/ = false) {
    return LoadWith<T>(&FileDataHandler::ReadCounted, key, profile);
  }
  // The same, left out of the statistics.
  template <class T>
  static std::shared_ptr<T> LoadStatic(const std::string& key, const std::string& profile = MAIN_PROFILE,
                                       bool /*allowRestoreFromBackup*/ = false) {
    return Instance()->LoadWith<T>(&FileDataHandler::ReadUncounted, key, profile);
  }

  void Save(DataBase* record, const std::string& profile = MAIN_PROFILE);

  void Delete(const std::string& key);             // From the configured profile.
  void DeleteProfile(const std::string& profile);  // Its directory, and the whole key-value store.

  // Copies a stored record into the other mode, in place of what that holds. The original stays.
  void ConvertData(DataSaveType from, DataSaveType to, const std::string& key,
                   const std::string& profile = MAIN_PROFILE);

 private:
  enum class Outcome { Read, NotFound, Empty };
  using Reader = Outcome (FileDataHandler::*)(DataBase&, const std::string&, const std::string&);

  template <class T>
  std::shared_ptr<T> LoadWith(Reader read, const std::string& key, const std::string& profile) {
    const auto record = std::make_shared<T>();
    const Outcome outcome = (this->*read)(*record, key, profile.empty() ? MAIN_PROFILE : profile);
    if (outcome == Outcome::Empty) return nullptr;
    return outcome == Outcome::Read ? record : std::make_shared<T>();
  }

  Outcome ReadCounted(DataBase& record, const std::string& key, const std::string& profile);
  Outcome ReadUncounted(DataBase& record, const std::string& key, const std::string& profile);
  Outcome Read(DataBase& record, const std::string& basePath);
  bool HasPlaceFor(const std::string& basePath) const;
  void ProtectUnreadable(const std::string& basePath);
  std::string BasePath(const std::string& profile, const std::string& key) const;

  std::filesystem::path _dataDirPath;
  bool _isDebug = false;  // Statistics, log lines and a readable copy of each record.
  std::string _profileId = MAIN_PROFILE;
  DataSaveType _saveType = DataSaveType::File;
  std::set<std::string> unprotected_;  // The base paths of unreadable records that could not be copied yet.
};

}  // namespace Kivra::Data

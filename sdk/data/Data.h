#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/PerRun.h"
#include "sdk/core/KivraLogger.h"
#include "sdk/data/FileDataHandler.h"

namespace Kivra::Data {

// The base of a record of which one is in use for the whole run: `GameData::I()->SetHighScore(7)`. It is loaded on
// first use and saved whole by every change. Outside this namespace the class is spelled `Kivra::Data::Data<T>`.
template <class T>
class Data : public DataBase {
 public:
  using Pointer = std::shared_ptr<T>;

  // Never null: a record that is missing or unreadable starts from its defaults.
  static Pointer Instance() {
    if (!InUse()) InUse() = FileDataHandler::Instance()->Load<T>(StorageKey());
    if (!InUse()) InUse() = std::make_shared<T>();
    return InUse();
  }
  static Pointer I() { return Instance(); }
  static void SetInstance(Pointer record) { InUse() = std::move(record); }

  std::string Key() const override { return StorageKey(); }

  // Replaces the record in use with the stored one, if there is one. This object stays as it is.
  virtual void Load() {
    const Pointer previous = InUse();  // It may be all that keeps this object alive.
    if (!FileDataHandler::IsExistStatic(Key())) {
      if (!InUse()) InUse() = std::make_shared<T>();
      KivraLogger::LogDebug(fmt::format("No saved data found for {}, keeping current instance", Key()));
    } else if (const Pointer stored = FileDataHandler::Instance()->Load<T>(Key())) {
      InUse() = Logged(stored, "Load data");
    }
    OnDataLoaded();
  }

  virtual void Save() {
    SetLastSavedTime();
    FileDataHandler::Instance()->Save(this);
  }

  virtual void Delete() { FileDataHandler::Instance()->Delete(Key()); }

  // These read any profile's record. Only the first makes it the one in use.
  static Pointer LoadStatic(const std::string& /*directory*/, const std::string& profile = MAIN_PROFILE,
                            bool /*allowRestoreFromBackup*/ = false) {
    const Pointer stored = FileDataHandler::LoadStatic<T>(StorageKey(), profile);
    return InUse() = Logged(stored, "LoadStatic data", " using static method");
  }
  static Pointer LoadData(const std::string& profile = MAIN_PROFILE, bool /*allowRestoreFromBackup*/ = false) {
    return Logged(FileDataHandler::LoadStatic<T>(StorageKey(), profile), "LoadData", " without affecting instance");
  }
  static Pointer LoadDataFromHandler(const std::string& profile = MAIN_PROFILE,
                                     bool /*allowRestoreFromBackup*/ = false) {
    const Pointer stored = FileDataHandler::Instance()->Load<T>(StorageKey(), profile);
    return Logged(stored, "LoadDataFromHandler", " without affecting instance");
  }

 protected:
  virtual void OnDataLoaded() {}

  // The whole of a plain setter.
  template <class Field>
  void Store(Field& field, std::type_identity_t<Field> value) {
    field = std::move(value);
    Save();
  }

 private:
  struct Slot {
    Pointer _instance;
  };
  static Pointer& InUse() { return PerRun<Slot>()._instance; }

  static const std::string& StorageKey() {
    static const std::string key = TypeName(typeid(T));
    return key;
  }

  static Pointer Logged(Pointer record, std::string_view operation, std::string_view remark = "") {
    const std::string json = record ? record->Serialize() : "null";
    KivraLogger::LogDebug(fmt::format("{} {} from {}{}", operation, StorageKey(), json, remark));
    return record;
  }
};

}  // namespace Kivra::Data

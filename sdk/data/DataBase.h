#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/Kivra.h"

namespace Kivra::Data {

class RecordFields;

// A saved record. Times are local, in `DateTime` ticks.
class IData {
 public:
  virtual ~IData() = default;

  virtual void SetLastSavedTime() = 0;
  virtual int64_t GetLastSavedTime() const = 0;
  virtual std::string Key() const = 0;
};

// What all records share, and their stored form: one compact JSON object.
class DataBase : public IData {
 public:
  void SetLastSavedTime() override;
  int64_t GetLastSavedTime() const override { return LastSavedTime; }
  virtual void SetDirty() { IsDirty = true; }

  std::string Serialize();
  // Members that the text lacks keep their values. Never saves. Throws `JsonError`, leaving the record partly read.
  void Deserialize(std::string_view json);

  int64_t LastSavedTime = 0;
  bool IsDirty = false;

 protected:
  // Names the record's own stored members, for reading and writing alike.
  virtual void MapFields(RecordFields& fields) = 0;

 private:
  void MapAllFields(RecordFields fields);
};

}  // namespace Kivra::Data

#pragma once

#include <optional>
#include <string>

#include "sdk/data/FileDataHandler.h"

namespace Kivra::Data {

// One record's place in storage: the file at its base path plus ".bin", or the entry whose key is that base path.
// Every operation throws when storage fails.
class StoredRecord {
 public:
  StoredRecord(DataSaveType saveType, const std::string& basePath);

  bool Exists() const { return Exists(location_); }
  std::optional<std::string> ReadText() const;
  void WriteText(std::string json) const;
  void Delete() const;

  // Keeps the bytes as they are under the name plus ".bad", or ".bad2" and so on when that holds other bytes.
  void KeepCopy() const;

 private:
  bool Exists(const std::string& location) const;
  std::optional<std::string> ReadBytes(const std::string& location) const;
  void WriteBytes(const std::string& location, const std::string& bytes) const;

  bool isFile_;
  std::string location_;
};

}  // namespace Kivra::Data

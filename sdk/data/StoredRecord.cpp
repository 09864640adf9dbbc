#include "sdk/data/StoredRecord.h"

#include <stdexcept>

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Storage.h"

namespace Kivra::Data {
namespace {

// Its own inverse. It only discourages editing, and ties the file to this device; it keeps no secret.
std::string SimpleEncrypt(std::string bytes) {
  const std::string& key = Device::Current().uniqueId;
  if (key.empty() && !bytes.empty()) throw std::runtime_error("The device has no unique identifier");
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
  return bytes;
}

std::string SimpleDecrypt(std::string bytes) {
  try {
    return SimpleEncrypt(std::move(bytes));
  } catch (const std::runtime_error& error) {
    Log::Error(error.what());
    return {};
  }
}

}  // namespace

StoredRecord::StoredRecord(DataSaveType saveType, const std::string& basePath)
    : isFile_(saveType == DataSaveType::File), location_(isFile_ ? basePath + ".bin" : basePath) {}

std::optional<std::string> StoredRecord::ReadText() const {
  if (!Exists()) return std::nullopt;
  const std::optional<std::string> bytes = ReadBytes(location_);
  if (!bytes) throw std::runtime_error("The file cannot be read");
  return isFile_ ? SimpleDecrypt(*bytes) : *bytes;
}

void StoredRecord::WriteText(std::string json) const {
  WriteBytes(location_, isFile_ ? SimpleEncrypt(std::move(json)) : std::move(json));
}

void StoredRecord::Delete() const {
  if (isFile_) {
    std::filesystem::remove(location_);
  } else {
    Prefs::Delete(location_);
  }
}

void StoredRecord::KeepCopy() const {
  const std::optional<std::string> bytes = ReadBytes(location_);
  if (!Exists() || bytes == "") return;

  std::string copy = location_ + ".bad";
  for (int number = 2; Exists(copy); ++number) {
    if (bytes && ReadBytes(copy) == bytes) return;
    copy = fmt::format("{}.bad{}", location_, number);
  }
  // A file that does not even open can still be moved out of the way.
  bytes ? WriteBytes(copy, *bytes) : std::filesystem::rename(location_, copy);
}

bool StoredRecord::Exists(const std::string& location) const {
  return isFile_ ? std::filesystem::exists(location) : Prefs::Has(location);
}

std::optional<std::string> StoredRecord::ReadBytes(const std::string& location) const {
  return isFile_ ? Storage::ReadFile(location) : Prefs::GetString(location);
}

void StoredRecord::WriteBytes(const std::string& location, const std::string& bytes) const {
  isFile_ ? Storage::WriteFile(location, bytes) : Prefs::SetString(location, bytes);
}

}  // namespace Kivra::Data

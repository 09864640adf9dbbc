/*
 * Serves named values as text and parses them on demand. Fetching gathers the shipped file, the
 * override file and the scripted values into `fetched_`, and activation copies that set to
 * `active_`, which is the one the getters read. A fetch therefore changes nothing for readers
 * until it is activated.
 */
#include "services/remote/RemoteValueService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Alert.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Storage.h"
#include "services/analytics/AnalyticsService.h"

namespace Services {

using namespace Engine;

namespace {

// A file that cannot be read adds nothing.
void MergeFile(const std::filesystem::path& file, std::map<std::string, std::string>& values) {
  try {
    const std::optional<std::string> text = Storage::ReadFile(file);
    // A missing file is normal and passes without a log entry.
    if (!text) return;
    const Json document = ParseJson(*text);
    if (!document.is_object()) throw JsonError("expected an object");
    for (const auto& [key, value] : document.items()) {
      // The text "on" is stored without its quotes, 5 becomes "5", and null becomes empty, which
      // reads like a missing value.
      values[key] = value.is_string() ? value.get<std::string>() : value.is_null() ? "" : Dump(value);
    }
  } catch (const std::exception& error) {
    const Log::Audible audible;
    Log::Error("{} is ignored: {}", file.string(), error.what());
  }
}

// Empty text skips the parser and yields the type's zero value; "12" read as an integer yields 12.
template <class T>
T Parsed(const std::string& text) {
  T value{};
  if (!text.empty()) ReadJsonText(text, value);
  return value;
}

}  // namespace

RemoteValueService& RemoteValueService::Current() { return PerRun<RemoteValueService>(); }

void RemoteValueService::Fetch(int maxCacheAgeDays, Action<bool> onDone) {
  // Kept for inspection; the age has no effect on the fetch.
  requestedCacheAgeDays = maxCacheAgeDays;
  fetch.Answer([this, onDone](bool answered) {
    const bool succeeded =
        answered && Device::Current().isInternetReachable && AnalyticsService::Current().IsAvailable();
    // A failed fetch leaves the earlier values in place, ready to be activated.
    if (succeeded) fetched_ = ReadValues();
    onDone(succeeded);
  });
}

void RemoteValueService::Activate(Action<bool> onDone) {
  activation.Answer([this, onDone](bool succeeded) {
    // Activating before any successful fetch puts an empty set in force.
    if (succeeded) active_ = fetched_;
    onDone(succeeded);
  });
}

std::string RemoteValueService::GetText(const std::string& key) const {
  const auto found = active_.find(key);
  return found == active_.end() ? "" : found->second;
}

int64_t RemoteValueService::GetLong(const std::string& key) const { return Parsed<int64_t>(GetText(key)); }
double RemoteValueService::GetDouble(const std::string& key) const { return Parsed<double>(GetText(key)); }
// JSON knows just the lowercase words, so "True" has to be lowered before it parses.
bool RemoteValueService::GetBoolean(const std::string& key) const { return Parsed<bool>(ToLower(GetText(key))); }

// The order sets the precedence: a key that is 1 in the shipped file, 2 in the override and 3 in
// the script ends as 3.
RemoteValueService::Values RemoteValueService::ReadValues() const {
  Values values;
  MergeFile(Assets::Root() / SHIPPED_FILE, values);
  MergeFile(Storage::DataDirectory() / OVERRIDE_FILE, values);
  for (const auto& [key, text] : scriptedValues) values[key] = text;
  return values;
}

}  // namespace Services

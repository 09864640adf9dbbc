#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/ScriptedCall.h"

namespace Services {

// The local source of remote values: a shipped file, and a file in the data directory whose members win. Each is a JSON
// object; a member that is a text is served as it stands, any other as its JSON.
class RemoteValueService {
 public:
  static constexpr char SHIPPED_FILE[] = "settings/remote.json";
  static constexpr char OVERRIDE_FILE[] = "remote.json";
  static RemoteValueService& Current();

  // Fails while the device is offline or the analytics platform is not available. The files are always read afresh.
  void Fetch(int maxCacheAgeDays, Engine::Action<bool> onDone);
  // Puts the fetched values in force.
  void Activate(Engine::Action<bool> onDone);

  // A missing value is empty, 0 or false. One that is not of the type asked for throws.
  std::string GetText(const std::string& key) const;
  int64_t GetLong(const std::string& key) const;
  double GetDouble(const std::string& key) const;
  bool GetBoolean(const std::string& key) const;

  ScriptedCall fetch;
  ScriptedCall activation;
  std::map<std::string, std::string> scriptedValues;  // These win over both files.
  std::optional<int> requestedCacheAgeDays;

 private:
  using Values = std::map<std::string, std::string>;

  Values ReadValues() const;

  Values fetched_;
  Values active_;
};

}  // namespace Services

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sdk/core/Singleton.h"

namespace Kivra::Data {

// How often each record was saved and loaded. The handler reports here only while its debug switch is on.
class DataMonitorInfo : public Singleton<DataMonitorInfo> {
 public:
  struct DataStats {
    explicit DataStats(std::string typeName) : TypeName(std::move(typeName)) {}

    std::string TypeName;
    int SaveCount = 0;
    int LoadCount = 0;
    std::string LastSavedTime;
    std::string LastLoadedTime;
    int64_t LastSavedTicks = 0;
  };

  struct MonitoredScript {
    explicit MonitoredScript(std::string typeName);

    std::string TypeName;
    std::string LastModifiedTime;
    bool IsActive = true;
  };

  void TrackSave(const std::string& typeName, int64_t lastSavedTicks);
  void TrackLoad(const std::string& typeName);

  std::vector<std::string> MonitoredScripts;
  std::map<std::string, DataStats> StatsMap;

 private:
  DataStats& StatsOf(const std::string& typeName) { return StatsMap.try_emplace(typeName, typeName).first->second; }
};

}  // namespace Kivra::Data

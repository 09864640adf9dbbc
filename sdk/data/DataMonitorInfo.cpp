#include "sdk/data/DataMonitorInfo.h"

#include "engine/platform/DateTime.h"

namespace Kivra::Data {
namespace {

std::string NowText() { return DateTime::Now().Format("MM/dd/yyyy HH:mm:ss"); }

}  // namespace

DataMonitorInfo::MonitoredScript::MonitoredScript(std::string typeName)
    : TypeName(std::move(typeName)), LastModifiedTime(NowText()) {}

void DataMonitorInfo::TrackSave(const std::string& typeName, int64_t lastSavedTicks) {
  KivraLogger::LogInfo(fmt::format("TrackSave: typeName: {}-lastSavedTicks: {}", typeName, lastSavedTicks));
  DataStats& stats = StatsOf(typeName);
  ++stats.SaveCount;
  stats.LastSavedTime = NowText();
  stats.LastSavedTicks = lastSavedTicks;
}

void DataMonitorInfo::TrackLoad(const std::string& typeName) {
  KivraLogger::LogInfo("TrackLoad: typeName: " + typeName);
  DataStats& stats = StatsOf(typeName);
  ++stats.LoadCount;
  stats.LastLoadedTime = NowText();
}

}  // namespace Kivra::Data

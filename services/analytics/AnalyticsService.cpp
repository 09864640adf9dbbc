/*
 * Turns events and user properties into journal lines, which `Record` either writes at once or
 * holds until collection is enabled. The availability found by the dependency check is kept apart
 * from this and does not hold back any recording.
 */
#include "services/analytics/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include "engine/core/PerRun.h"
#include "services/LocalId.h"

namespace Services {

using namespace Engine;

namespace {
constexpr size_t MAX_WAITING = 1000;
}

AnalyticsService& AnalyticsService::Current() { return PerRun<AnalyticsService>(); }

void AnalyticsService::CheckDependencies(Action<DependencyStatus> onChecked) {
  dependencyCheck.Answer([this, onChecked](bool succeeded) {
    isAvailable_ = succeeded;
    onChecked(succeeded ? DependencyStatus::Available : DependencyStatus::Unavailable);
  });
}

void AnalyticsService::EnableCollection() {
  isCollecting_ = true;
  // Entries held so far are written in the order they were made, ahead of later ones. The exchange
  // leaves the queue empty, so enabling again repeats nothing.
  for (const std::string& line : std::exchange(waiting_, {})) journal_.Append(line);
}

void AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Json values = Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    // Numbers stay numbers in the JSON. If a name occurs twice, the later value wins.
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  Record(Journal::Line("event", {{"name", name}, {"parameters", values}}));
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
  Record(Journal::Line("user_property", {{"name", name}, {"value", value}}));
}

void AnalyticsService::GetAppInstanceId(Action<const std::string&> onId) {
  instanceIdRequest.Answer([onId](bool succeeded) {
    if (succeeded) onId(LocalId("app instance"));
  });
}

void AnalyticsService::Record(std::string line) {
  if (isCollecting_) {
    // Once 1000 entries wait, new ones are dropped and the oldest are kept.
    journal_.Append(line);
  } else if (waiting_.size() < MAX_WAITING) {
    waiting_.push_back(std::move(line));
  }
}

}  // namespace Services

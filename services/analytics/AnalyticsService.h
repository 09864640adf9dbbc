#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <variant>
#include <vector>

#include "services/Journal.h"
#include "services/ScriptedCall.h"

namespace Services {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, Unavailable)

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

// The local analytics platform: events and user properties go to a journal in the data directory.
class AnalyticsService {
 public:
  static constexpr char FILE_NAME[] = "analytics.jsonl";
  static AnalyticsService& Current();

  // The platform, remote values included, works once a check has found it available.
  void CheckDependencies(Engine::Action<DependencyStatus> onChecked);
  bool IsAvailable() const { return isAvailable_; }

  // Until collection is on, a limited number of entries wait in memory.
  void EnableCollection();
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
  void SetUserProperty(const std::string& name, const std::string& value);

  // A request that fails is not answered.
  void GetAppInstanceId(Engine::Action<const std::string&> onId);

  ScriptedCall dependencyCheck;
  ScriptedCall instanceIdRequest;

 private:
  void Record(std::string line);

  Journal journal_{FILE_NAME};
  std::vector<std::string> waiting_;
  bool isAvailable_ = false;
  bool isCollecting_ = false;
};

}  // namespace Services

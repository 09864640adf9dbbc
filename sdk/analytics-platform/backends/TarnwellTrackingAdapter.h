#pragma once

#include <map>

#include "engine/core/Json.h"
#include "sdk/analytics-platform/tracking/TrackingAdapter.h"

namespace Kivra::Analytics {

// Where realtime events go. The program registers it with `Resources<RealtimeSettings>`.
struct RealtimeSettings {
  static constexpr char RESOURCE_NAME[] = "RealtimeSettings";

  std::string host;  // With its scheme: "https://ingest.example".
  std::string apiKey;
};
BOOST_DESCRIBE_STRUCT(RealtimeSettings, (), (host, apiKey))

// The realtime sink: each event is posted at once, with the user properties so far. One that fails is lost.
class TarnwellTrackingAdapter : public TrackingAdapter {
 public:
  TarnwellTrackingAdapter();

  using TrackingAdapter::LogEvent;
  void LogEvent(const std::string& eventName, const EventPairs& parameters) override;
  void SetUserProperty(const std::string& key, const OptionalText& value) override;
  void ClearUserProperties() { _userProperties.clear(); }

 private:
  std::string EventPayload(const std::string& eventName, const EventPairs& parameters) const;

  std::string Url;
  std::string ApiKey;
  std::map<std::string, OptionalText> _userProperties;
};

}  // namespace Kivra::Analytics

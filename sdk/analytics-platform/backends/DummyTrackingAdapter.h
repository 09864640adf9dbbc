#pragma once

#include "sdk/analytics-platform/tracking/TrackingAdapter.h"

namespace Kivra::Analytics {

// A sink that echoes each call to the log and sends nothing.
class DummyTrackingAdapter : public TrackingAdapter {
 public:
  using TrackingAdapter::LogEvent;
  void Init(std::shared_ptr<AnalyticsConfigSDK> config) override;
  void LogEvent(const std::string& eventName, const EventPairs& parameters) override;
  void SetUserProperty(const std::string& key, const OptionalText& value) override;
};

}  // namespace Kivra::Analytics

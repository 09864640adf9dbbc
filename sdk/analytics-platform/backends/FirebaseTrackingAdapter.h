#pragma once

#include "sdk/analytics-platform/tracking/TrackingAdapter.h"

namespace Kivra::Analytics {

// The sink for the analytics platform, which takes only texts, integers and reals.
class FirebaseTrackingAdapter : public TrackingAdapter {
 public:
  static void Initialize();

  using TrackingAdapter::LogEvent;
  void Init(std::shared_ptr<AnalyticsConfigSDK> config) override;
  void LogEvent(const std::string& eventName, const EventPairs& parameters) override;
  void SetUserProperty(const std::string& key, const OptionalText& value) override;
};

}  // namespace Kivra::Analytics

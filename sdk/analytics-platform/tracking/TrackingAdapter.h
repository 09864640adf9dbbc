#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "sdk/analytics-platform/tracking/EventParameters.h"
#include "sdk/core/AdEnums.h"

namespace Kivra::Analytics {

struct AnalyticsConfigSDK;

// A sink of the tracking hub. Calls can reach it before `Init`, and the hub deals with what they throw.
class TrackingAdapter : public Object {
 public:
  virtual void Init(std::shared_ptr<AnalyticsConfigSDK> config) { analyticsConfig = std::move(config); }

  // For most sinks the three forms are one.
  virtual void LogEvent(const std::string& eventName) { LogEvent(eventName, EventPairs{}); }
  virtual void LogEvent(const std::string& eventName, const EventMap& parameters) {
    LogEvent(eventName, parameters.Pairs());
  }
  virtual void LogEvent(const std::string& eventName, const EventPairs& parameters) = 0;
  virtual void SetUserProperty(const std::string& key, const OptionalText& value) = 0;

  std::shared_ptr<AnalyticsConfigSDK> analyticsConfig;
  bool InitSuccess = false;
};

// An attribution sink.
class MmpAdapter : public TrackingAdapter {
 public:
  virtual void TrackAdRevenue(MediationType adMediation, const std::string& adFormat, double revenue,
                              const std::string& adNetwork, const std::string& currency, const std::string& adUnit,
                              const std::string& placement) = 0;
};

}  // namespace Kivra::Analytics

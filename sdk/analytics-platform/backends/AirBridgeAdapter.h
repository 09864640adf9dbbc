/*
 * Fulfils the attribution interface with empty bodies, so code that holds an MmpAdapter can call
 * it like a working one.
 */
#pragma once

#include "sdk/analytics-platform/tracking/TrackingAdapter.h"

namespace Kivra::Analytics {

// An attribution sink that accepts every call and sends nothing.
class AirBridgeAdapter final : public MmpAdapter {
 public:
  // The class is final, so this virtual call in the constructor reaches the Init below, which
  // drops the config.
  explicit AirBridgeAdapter(std::shared_ptr<AnalyticsConfigSDK> config) { Init(std::move(config)); }

  using MmpAdapter::LogEvent;
  void Init(std::shared_ptr<AnalyticsConfigSDK>) override {}
  void LogEvent(const std::string&, const EventPairs&) override {}
  void SetUserProperty(const std::string&, const OptionalText&) override {}
  void TrackAdRevenue(MediationType, const std::string&, double, const std::string&, const std::string&,
                      const std::string&, const std::string&) override {}
};

}  // namespace Kivra::Analytics

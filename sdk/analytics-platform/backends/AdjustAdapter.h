#pragma once

#include "sdk/analytics-platform/Waiters.h"
#include "sdk/analytics-platform/tracking/AnalyticsConfigSDK.h"
#include "sdk/analytics-platform/tracking/TrackingAdapter.h"

namespace Kivra::Analytics {

// The attribution sink: it starts the partner, reports ad revenue to it and turns its answers into user properties.
class AdjustAdapter : public MmpAdapter {
 public:
  static constexpr char SETTINGS_RESOURCE[] = "Adjust";  // A `Services::AttributionSettings`.
  static void Initialize();

  void Init(std::shared_ptr<AnalyticsConfigSDK> config) override;
  // Hears whether the partner started, at once if that is known.
  void WaitForInitialization(Action<bool> onResult);
  const std::string& AppToken() const { return _adjustSettings.AppToken; }

  void TrackAdRevenue(MediationType adMediation, const std::string& adFormat, double revenue,
                      const std::string& adNetwork, const std::string& currency, const std::string& adUnit,
                      const std::string& placement) override;
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const EventMap& parameters) override;
  static std::string GetSourceNameAdjust(MediationType adMediation);

  // These two only warn.
  void LogEvent(const std::string& eventName, const EventPairs& parameters) override;
  void SetUserProperty(const std::string& key, const OptionalText& value) override;

 private:
  void StartPartner();
  void Complete(bool started);

  AdjustSettings _adjustSettings;
  std::optional<bool> result_;
  Waiters<bool> waitingForResult_;
};

}  // namespace Kivra::Analytics

#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "sdk/analytics-platform/remote/RemoteConfig.h"

namespace Kivra::Analytics {

struct AdjustSettings {
  std::string AppToken;
};
BOOST_DESCRIBE_STRUCT(AdjustSettings, (), (AppToken))

struct AppMetricaSettings {
  std::string ApiKey;
};
BOOST_DESCRIBE_STRUCT(AppMetricaSettings, (), (ApiKey))

struct AirBridgeSettings {
  std::string AppName;
  std::string AppToken;
};
BOOST_DESCRIBE_STRUCT(AirBridgeSettings, (), (AppName, AppToken))

struct FirebaseSettings {
  // For tools that run in the project's folder.
  bool IsSetup() const { return std::filesystem::exists("Assets/google-services.json"); }
};
BOOST_DESCRIBE_STRUCT(FirebaseSettings, (), ())

// The remote section of the tracking hub and its sinks.
struct AnalyticsConfigSDK : RemoteConfig<AnalyticsConfigSDK> {
  enum class TrackingCase {
    Default,
    ZeroRevenueNativeBanner,  // The impression events of the first network's native banners carry no revenue.
    FirebaseLinkAdmob,        // The platform hears of that network's impressions by itself.
    ZeroRevenueNativeAdmob,   // As for native banners, for its other native ads.
    AdRevenueSdkCostCenterFollowZeroRevenue,  // The revenue event is zeroed along with them.
  };
  BOOST_DESCRIBE_NESTED_ENUM(TrackingCase, Default, ZeroRevenueNativeBanner, FirebaseLinkAdmob, ZeroRevenueNativeAdmob,
                             AdRevenueSdkCostCenterFollowZeroRevenue)

  bool HaveTrackingCase(TrackingCase caseTrack) const { return std::ranges::count(trackingCase, caseTrack) > 0; }

  AdjustSettings adjustSettings;
  AppMetricaSettings appMetricaSettings;
  AirBridgeSettings airBridgeSettings;
  FirebaseSettings firebaseSettings;
  bool UseCostCenter = true;  // Ad revenue also becomes analytics events.
  bool UseTarnwellRealtime = false;
  std::vector<TrackingCase> trackingCase{TrackingCase::Default, TrackingCase::AdRevenueSdkCostCenterFollowZeroRevenue};
};
BOOST_DESCRIBE_STRUCT(AnalyticsConfigSDK, (),
                      (adjustSettings, appMetricaSettings, airBridgeSettings, firebaseSettings, UseCostCenter,
                       UseTarnwellRealtime, trackingCase))

}  // namespace Kivra::Analytics

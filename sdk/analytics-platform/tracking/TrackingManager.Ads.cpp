/*
 * Reports what ads earn and how they behave. TrackAdRevenue hands each impression to the
 * attribution sinks and, if the cost center is in use, goes on to log several events for the
 * tracking sinks, which differ in the revenue and format they carry. Ad and mediation events take
 * another path: they are built here from their arguments and the hub's current context, then
 * passed to LogEvent. The functions at the top decide how a format is named and which impression
 * events a mediation leads to.
 */
#include "sdk/analytics-platform/tracking/TrackingManager.h"
#include "sdk/analytics-platform/PlatformLog.h"
#include "sdk/analytics-platform/tracking/AnalyticsConfigSDK.h"

namespace Kivra::Analytics {
namespace {

using Case = AnalyticsConfigSDK::TrackingCase;
using ImpressionType = TrackingManager::AdImpressionCostCenterType;
using Param = TrackingParam;

// Folds two native formats into the formats they are reported as. Code that must tell
// native_banner from banner has to test the original value, since the two are the same after this.
AdTypes ReportedFormat(AdTypes adFormat) {
  if (adFormat == AdTypes::native_fullscreen) return AdTypes::rewarded_inter;
  if (adFormat == AdTypes::native_banner) return AdTypes::banner;
  return adFormat;
}

// Chooses which impression events follow. For example, max gives Mediation, which leads to
// ad_impression and ad_impression_mediation, while a mediation not listed here gives All and leads
// to the Admob event as well.
ImpressionType ImpressionTypeOf(MediationType mediation) {
  switch (mediation) {
    case MediationType::admob:
    case MediationType::pubscale:
      return ImpressionType::Admob;
    case MediationType::ironSource:
    case MediationType::max:
    case MediationType::costcenter_s2sbidding:
      return ImpressionType::Mediation;
    default:
      return ImpressionType::All;
  }
}

// The mediation goes in as an enum, not as text, so that each sink can still choose between its
// name and its number.
EventPairs ImpressionParameters(MediationType mediation, const std::string& format, const std::string& network,
                                const std::string& currency, double revenue, const std::string& placement) {
  return {{Param::ad_platform, mediation}, {Param::ad_network, network}, {Param::ad_format, format},
          {Param::currency, currency},     {Param::value, revenue},      {Param::placement, placement}};
}

// Limits the length of the error text: a message of 250 characters is sent as its first 100, and a
// shorter one is sent whole.
EventParameter ErrorCode(const std::string& errorCode) {
  constexpr size_t MAX_CHARACTERS = 100;
  return {"ad_error_code", FirstCharacters(errorCode, MAX_CHARACTERS)};
}

}  // namespace

void TrackingManager::TrackAdRevenue(MediationType adMediation, AdTypes adFormat, double revenue,
                                     const std::string& adNetwork, const std::string& currency,
                                     const std::string& adUnit, const std::string& placement, double uplift) {
  const std::string format = GetAdFormat(adFormat);
  // The loop runs over a copy of the list, so a sink that adds another one during the call cannot
  // invalidate the iteration. A failure is logged and the next sink still gets the revenue.
  for (const auto& sink : std::vector(MmpAdapters)) {
    try {
      sink->TrackAdRevenue(adMediation, format, revenue, adNetwork, currency, adUnit, placement);
    } catch (const std::exception& error) {
      PlatformLog.Warning("[Kivra] Send tracking ad revenue error: {}", error.what());
    }
  }
  // The attribution sinks have been served by now; this setting only governs the events for the
  // tracking sinks.
  if (!_settings->UseCostCenter) return;

  const EventPairs impression = ImpressionParameters(adMediation, format, adNetwork, currency, revenue, placement);
  // These two events carry the revenue before any zeroing. The tests use adFormat because format
  // already reads as banner for a native_banner.
  if (adMediation == MediationType::admob) {
    if (adFormat == AdTypes::native) LogEvent(TrackingEvent::ad_impression_native_admob, impression);
    if (adFormat == AdTypes::native_banner) LogEvent(TrackingEvent::ad_impression_native_banner, impression);
  }

  // With ZeroRevenueNativeAdmob set, an admob native impression worth 0.02 is logged above with
  // 0.02 and in the general impression events with 0. The ad_revenue_sdk event below keeps 0.02
  // unless its own tracking case makes it follow the zero.
  const double zeroable = ZeroableRevenue(adMediation, adFormat, revenue);
  TrackingAdImpressionCostCenter(ImpressionTypeOf(adMediation), adMediation, format, adNetwork, currency, zeroable,
                                 placement);
  // This event comes on top of the Mediation events just logged, and is the only one that carries
  // the uplift.
  if (adMediation == MediationType::costcenter_s2sbidding) {
    TrackingAdImpressionCostCenterS2sBidding(adMediation, format, adNetwork, currency, revenue, placement, uplift);
  }

  const bool followsZero = _settings->HaveTrackingCase(Case::AdRevenueSdkCostCenterFollowZeroRevenue);
  TrackingAdRevenueCostcenter(adMediation, ReportedFormat(adFormat), adNetwork, currency,
                              followsZero ? zeroable : revenue, placement);
}

void TrackingManager::TrackingAdImpressionCostCenterS2sBidding(MediationType adMediation, const std::string& format,
                                                               const std::string& adNetwork,
                                                               const std::string& currency, double revenue,
                                                               const std::string& placement, double uplift) {
  EventPairs parameters = ImpressionParameters(adMediation, format, adNetwork, currency, revenue, placement);
  parameters.emplace_back(Param::uplift, uplift);
  LogEvent(TrackingEvent::in_house_mediation_revenue, parameters);
}

// The location is looked up by the reported format. A native_fullscreen ad arrives from
// TrackAdRevenue as rewarded_inter, which has no location of its own, and so gets the general one.
void TrackingManager::TrackingAdRevenueCostcenter(MediationType adMediation, AdTypes reportedFormat,
                                                  const std::string& adNetwork, const std::string& currency,
                                                  double revenue, const std::string& placement) {
  const EventPairs parameters{
      {Param::ad_platform, adMediation},
      {Param::ad_network, adNetwork},
      {Param::ad_format, ToText(reportedFormat)},
      {Param::value, revenue},
      {Param::currency, currency},
      {Param::play_mode, PlayMode()},
      {Param::level, Level()},
      {Param::location, GetLocationWithAdFormat(reportedFormat)},
      {Param::placement, placement},
  };
  LogEvent(TrackingEvent::ad_revenue_sdk, parameters);
}

// Only admob revenue can become 0, and each of the two native formats has its own tracking case.
// The original format is needed here, since a native_banner already mapped to banner would keep
// its revenue.
double TrackingManager::ZeroableRevenue(MediationType adMediation, AdTypes adFormat, double revenue) const {
  if (adMediation != MediationType::admob) return revenue;
  if (adFormat == AdTypes::native && _settings->HaveTrackingCase(Case::ZeroRevenueNativeAdmob)) return 0;
  if (adFormat == AdTypes::native_banner && _settings->HaveTrackingCase(Case::ZeroRevenueNativeBanner)) return 0;
  return revenue;
}

void TrackingManager::TrackingAdImpressionCostCenter(ImpressionType type, MediationType adMediation,
                                                     const std::string& format, const std::string& adNetwork,
                                                     const std::string& currency, double revenue,
                                                     const std::string& placement) {
  PlatformLog.Debug("[Kivra] TrackingAdImpressionCostCenter: {} - {} - {} - {} - {}", ToText(type), ToText(adMediation),
                    format, adNetwork, placement);
  const EventPairs impression = ImpressionParameters(adMediation, format, adNetwork, currency, revenue, placement);

  // A linked platform counts these impressions by itself.
  const bool isLinked =
      isFirebaseLinkAdmob && (type == ImpressionType::Admob || ImpressionTypeOf(adMediation) == ImpressionType::Admob);
  // A link holds back only ad_impression; the more specific events below are still sent. The
  // mediation is checked as well as the type, so an admob impression passed in with type Mediation
  // is held back too.
  if (!isLinked) {
    PlatformLog.Debug("[Kivra] TrackingAdImpressionCostCenter: {} - Ad Impression", ToText(type));
    LogEvent(TrackingEvent::ad_impression, impression);
  }
  // OnlyImpression matches neither test below, so it yields at most ad_impression.
  const bool isAll = type == ImpressionType::All;
  if (isAll || type == ImpressionType::Mediation) LogEvent(TrackingEvent::ad_impression_mediation, impression);
  if (isAll || type == ImpressionType::Admob) LogEvent(TrackingEvent::ad_impression_admob, impression);
}

// Level, play mode, button and location are read from the hub at the time of the call, so they
// must be set before the ad reports its state.
void TrackingManager::TrackingAdEvent(MediationType mediation, const std::string& adNetwork, AdTypes adFormat,
                                      AdState state, const std::string& placement, const std::string& errorCode,
                                      float loadTime, float showTime, int retry) {
  // The map throws on a repeated name. A new literal key must therefore differ from the text of
  // each TrackingParam in the list.
  const EventMap parameters{
      {Param::play_mode, PlayMode()},
      {Param::ad_format, GetAdFormat(adFormat)},
      {Param::level, Level()},
      {Param::ad_network, adNetwork},
      {"ad_state", ToText(state)},
      {"ad_button", ButtonName()},
      {Param::location, GetLocationWithAdFormat(adFormat)},
      {Param::mediation, ToText(mediation)},
      TimeEvent(),
      {Param::placement, placement},
      ErrorCode(errorCode),
      {"ad_load_time", loadTime},
      {"ad_show_time", showTime},
      {"ad_load_retry", retry},
  };
  LogEvent(TrackingEvent::ads, parameters);
}

// Describes the mediation itself and not a single ad, so it carries no level, location or format.
void TrackingManager::TrackingMediationEvent(MediationType mediation, MediationState state,
                                             const std::string& errorCode) {
  const EventMap parameters{
      {"mediation_state", ToText(state)},
      {Param::mediation, ToText(mediation)},
      TimeEvent(),
      ErrorCode(errorCode),
  };
  LogEvent(TrackingEvent::mediation, parameters);
}

std::string TrackingManager::GetAdFormat(AdTypes adFormat) { return ToText(ReportedFormat(adFormat)); }

// Uses the original format, so native_banner shares the banner location and native_fullscreen has
// its own. The result refers to a field of the hub and not to a copy, so a later change of that
// location shows through it.
const OptionalText& TrackingManager::GetLocationWithAdFormat(AdTypes adFormat) const {
  switch (adFormat) {
    case AdTypes::banner:
    case AdTypes::collapsible:
    case AdTypes::native_banner:
      return BannerLocation();
    case AdTypes::interstitial:
      return InterstitialLocation();
    case AdTypes::native:
    case AdTypes::pubscale:
      return NativeLocation();
    case AdTypes::rewarded:
      return RewardedLocation();
    case AdTypes::app_open:
      return AppOpenLocation();
    case AdTypes::native_fullscreen:
      return NativeFullscreenLocation();
    case AdTypes::audio:
      return AudioAdLocation();
    case AdTypes::mrec:
      return MrecLocation();
    // Formats without a location of their own, such as rewarded_inter, use the general one.
    default:
      return Location();
  }
}

}  // namespace Kivra::Analytics

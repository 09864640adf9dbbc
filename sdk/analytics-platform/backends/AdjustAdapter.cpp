/*
 * Connects the attribution service with tracking in both directions. Init settles whether the
 * partner runs; on a manual start, the service's session and attribution callbacks feed user
 * properties to TrackingManager, and the Firebase instance id is handed to the partner once it is
 * known. Events and ad revenue go straight to the current AttributionService, without a look at
 * the start result.
 */
#include "sdk/analytics-platform/backends/AdjustAdapter.h"

#include "engine/scene/Resources.h"
#include "sdk/analytics-platform/AnalyticsPlatformInstance.h"
#include "sdk/analytics-platform/PlatformLog.h"
#include "sdk/analytics-platform/tracking/TrackingManager.h"
#include "sdk/core/AdjustAdapterWrapper.h"
#include "services/attribution/AttributionService.h"

namespace Kivra::Analytics {
namespace {

using Services::AttributionService;

void SetAttribution(const Services::InstallAttribution& attribution) {
  PlatformLog.Info("[AdjustAdapter] SetAttribution");
  // All ten properties are set on each call, with empty text for an unknown cost, so a changed
  // attribution replaces the whole set and not just the parts that are filled.
  const std::pair<const char*, std::string> properties[] = {
      {"adjust_campaign", attribution.campaign},
      {"adjust_network", attribution.network},
      {"adjust_adgroup", attribution.adGroup},
      {"adjust_creative", attribution.creative},
      {"adjust_cost_type", attribution.costType},
      {"adjust_cost_currency", attribution.costCurrency},
      {"adjust_cost_amount", attribution.costAmount ? ToText(*attribution.costAmount) : ""},
      {"adjust_tracker_token", attribution.trackerToken},
      {"adjust_tracker_name", attribution.trackerName},
      {"adjust_click_label", attribution.clickLabel},
  };
  for (const auto& [key, value] : properties) TrackingManager::I()->SetUserProperty(key, value);
}

void OnSessionSuccess(const std::string& deviceId) {
  PlatformLog.Info("[AdjustAdapter] OnSessionSuccess");
  PlatformLog.Info("[AdjustAdapter] Adjust adid: {}", deviceId);
  TrackingManager::I()->SetUserProperty("attribution_id", deviceId);
  AttributionService::Current().GetAttribution(&SetAttribution);
}

void InitializeAdjust(bool started) {
  if (!started) return PlatformLog.Error("[AdjustAdapter] Failed to initialize Adjust");
  AnalyticsPlatformInstance::TryGetInstanceId([](const std::string& id, EAnalyticsPlatform platform) {
    // The registry answers once for each platform, and under Dummy when it has none, so answers
    // from elsewhere are ignored.
    if (platform != EAnalyticsPlatform::Firebase) return;
    AdjustAdapterWrapper::SetFirebaseAppInstanceId(id);
    PlatformLog.Info("[AdjustAdapter] FirebaseAppInstanceId: {}", id);
  });
}

void WarnUnused() { PlatformLog.Warning("This function is not used for mmp"); }

}  // namespace

void AdjustAdapter::Initialize() {
  PlatformLog.Info("[Kivra] Register AdjustAdapter");
  TrackingManager::I()->AddMmpAdapter(std::make_shared<AdjustAdapter>());
}

void AdjustAdapter::Init(std::shared_ptr<AnalyticsConfigSDK> config) {
  MmpAdapter::Init(std::move(config));
  PlatformLog.Debug("[AdjustAdapter] Initializing AdjustAdapter");
  // Without the catch, a start that throws would leave the waiters without an answer. If the
  // result was already settled before the throw, Complete(false) changes nothing.
  try {
    StartPartner();
  } catch (const std::exception& error) {
    PlatformLog.Error("[AdjustAdapter] Error initializing Adjust: {}", error.what());
    Complete(false);
  }
}

void AdjustAdapter::StartPartner() {
  const auto authored = Resources<Services::AttributionSettings>::Load(SETTINGS_RESOURCE);
  if (!authored) {
    PlatformLog.Error("[AdjustAdapter] No Adjust object found. Please add Adjust object in Resources folder");
    return Complete(false);
  }
  // In this case start-up starts the service itself, without the two callbacks given below, so
  // only the result is left to report.
  if (!authored->startManually) return Complete(true);
  if (!analyticsConfig) return Complete(false);

  _adjustSettings = analyticsConfig->adjustSettings;
  PlatformLog.Warning("[AdjustAdapter] Adjust starting manually");
  Services::AttributionSettings settings = *authored;
  // AppToken() reads _adjustSettings, which is why that is filled first. A token in the analytics
  // config wins over the authored one: authored "A" with config "B" starts with "B", while an
  // empty config token leaves "A".
  if (!AppToken().empty()) settings.appToken = AppToken();
  if (settings.appToken.empty()) {
    PlatformLog.Error("[AdjustAdapter] Adjust appToken is empty");
    return Complete(false);
  }

  PlatformLog.Info("[AdjustAdapter] Adjust appToken: {}", SECRET_MASK);
  AttributionService::Current().Start({
      .settings = settings,
      .allowSuppressLogLevel = settings.logLevel == Services::AttributionLogLevel::Suppress,
      .onSessionSuccess = &OnSessionSuccess,
      .onAttributionChanged = &SetAttribution,
  });
  // Settled before the wait below, so InitializeAdjust runs at once instead of being queued.
  Complete(true);
  WaitForInitialization(&InitializeAdjust);
}

// Only the first result counts. It is stored before the waiters are answered, so one that asks
// again from its callback gets the value at once.
void AdjustAdapter::Complete(bool started) {
  if (result_) return;
  result_ = started;
  waitingForResult_.Answer(started);
}

void AdjustAdapter::WaitForInitialization(Action<bool> onResult) {
  result_ ? onResult(*result_) : waitingForResult_.Add(std::move(onResult));
}

void AdjustAdapter::TrackAdRevenue(MediationType adMediation, const std::string&, double revenue,
                                   const std::string& adNetwork, const std::string& currency, const std::string& adUnit,
                                   const std::string& placement) {
  const auto trackAs = [&](MediationType source) {
    AttributionService::Current().TrackAdRevenue(
        {GetSourceNameAdjust(source), revenue, currency, adNetwork, adUnit, placement});
  };
  trackAs(adMediation);
  // An impression from costcenter_s2sbidding is reported twice with the same revenue: 0.02 goes
  // out once as ironsource_sdk and once as adx_sdk.
  if (adMediation == MediationType::costcenter_s2sbidding) trackAs(MediationType::adx);
}

// Several mediation types share a source name, so pubscale revenue cannot be told from admob
// revenue by it. A type without a case here is still reported, as "unknown".
std::string AdjustAdapter::GetSourceNameAdjust(MediationType adMediation) {
  switch (adMediation) {
    case MediationType::admob:
    case MediationType::pubscale:
      return "admob_sdk";
    case MediationType::ironSource:
    case MediationType::costcenter_s2sbidding:
      return "ironsource_sdk";
    case MediationType::max:
      return "applovin_max_sdk";
    case MediationType::adx:
      return "adx_sdk";
    default:
      return "unknown";
  }
}

void AdjustAdapter::LogEvent(const std::string& eventName) { AttributionService::Current().TrackEvent(eventName); }

void AdjustAdapter::LogEvent(const std::string& eventName, const EventMap& parameters) {
  AttributionService::PartnerParameters texts;
  // Partner parameters are pairs of name and text, so each value is converted here, in the order
  // that Pairs() gives.
  for (const auto& [name, value] : parameters.Pairs()) texts.emplace_back(name, value.Text());
  AttributionService::Current().TrackEvent(eventName, texts);
}

void AdjustAdapter::LogEvent(const std::string&, const EventPairs&) { WarnUnused(); }
void AdjustAdapter::SetUserProperty(const std::string&, const OptionalText&) { WarnUnused(); }

}  // namespace Kivra::Analytics

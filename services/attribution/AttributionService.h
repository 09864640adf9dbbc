/*
 * Declares the settings, the records and the service that together stand in for install
 * attribution on the device. A caller fills an `AttributionStart` and passes it to `Start`, after
 * which revenue and events are journalled. The two scripted calls decide whether the session and
 * the attribution request are answered, and the stored attribution is what listeners are given.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/Journal.h"
#include "services/ScriptedCall.h"

namespace Services {

BOOST_DEFINE_ENUM_CLASS(AttributionEnvironment, Sandbox, Production)
BOOST_DEFINE_ENUM_CLASS(AttributionLogLevel, Verbose, Debug, Info, Warning, Error, Suppress)

// The service's authored settings. The local service only notes the options in its journal.
struct AttributionSettings {
  bool startManually = true;
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  bool sendInBackground = false;
  bool launchDeferredDeepLink = true;
  std::string defaultTracker;
  bool coppaCompliance = false;
  bool costDataInAttribution = false;
  bool preinstallTracking = false;
  std::string preinstallFilePath;
  bool adServices = true;
  bool idfaReading = true;
  bool linkMe = false;
  bool skAdNetworkAttribution = true;
};
// Reflection sees just the members listed here, so a new setting must be added to this list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(AttributionSettings, (),
                      (startManually, appToken, environment, logLevel, sendInBackground, launchDeferredDeepLink,
                       defaultTracker, coppaCompliance, costDataInAttribution, preinstallTracking, preinstallFilePath,
                       adServices, idfaReading, linkMe, skAdNetworkAttribution))

// Where an installation came from.
struct InstallAttribution {
  std::string campaign, network, adGroup, creative;
  std::string costType, costCurrency;
  // Empty means that no cost is known, which differs from a cost of 0.
  std::optional<double> costAmount;
  std::string trackerToken, trackerName, clickLabel;
};

// The service keeps this after the start, so whatever the callbacks capture must remain valid for
// as long.
struct AttributionStart {
  AttributionSettings settings;
  // Not a member of the settings, so `Start` adds it to the journalled options by hand.
  bool allowSuppressLogLevel = false;
  // Not called if the session goes unanswered or the device is offline at the time of the answer.
  Engine::Action<const std::string&> onSessionSuccess;  // With the service's id for this device.
  Engine::Action<const InstallAttribution&> onAttributionChanged;
};

struct AttributedRevenue {
  std::string source;
  double revenue = 0;
  std::string currency, network, unit, placement;
};
// As with the settings, a member missing from this list is unknown to reflection.
BOOST_DESCRIBE_STRUCT(AttributedRevenue, (), (source, revenue, currency, network, unit, placement))

// The local attribution service: calls go to a journal in the data directory, and are dropped before the start.
class AttributionService {
 public:
  using PartnerParameters = std::vector<std::pair<std::string, std::string>>;

  static constexpr char FILE_NAME[] = "attribution.jsonl";
  static AttributionService& Current();

  void Start(AttributionStart start);
  bool IsStarted() const { return start_.has_value(); }

  void TrackAdRevenue(const AttributedRevenue& revenue);
  void TrackEvent(const std::string& eventToken, const PartnerParameters& parameters = {});

  void GetAttribution(Engine::Action<const InstallAttribution&> onAttribution);
  // Replaces the whole attribution, so fields left unset go back to their defaults and are not
  // merged with the old ones.
  void ChangeAttribution(InstallAttribution attribution);

  ScriptedCall session;
  ScriptedCall attributionRequest;

 private:
  void Record(std::string_view kind, const Engine::Json& fields);

  Journal journal_{FILE_NAME};
  // Having a value is what marks the service as started. A second start replaces the callbacks.
  std::optional<AttributionStart> start_;
  // The answer given until `ChangeAttribution` is called.
  InstallAttribution attribution_{.network = "Organic", .trackerName = "Organic"};
};

}  // namespace Services

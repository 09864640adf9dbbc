/*
 * Starts the hub, keeps its two lists of sinks and fans events and user properties out to them.
 * StartInit puts local settings in force and leaves the rest to StartInternal, which takes over
 * the remote settings and starts the sinks. Events go through Send and CallEach, which shield the
 * other sinks from one that throws; LogMmpEvent and the text form of SetUserProperty call the
 * sinks directly. Level and play mode are picked out of the user properties on the way, for later
 * ad events.
 */
#include "sdk/analytics-platform/tracking/TrackingManager.h"

#include "sdk/analytics-platform/PlatformLog.h"
#include "sdk/analytics-platform/backends/TarnwellTrackingAdapter.h"
#include "sdk/analytics-platform/tracking/AnalyticsSettings.h"
#include "sdk/core/WenqUtils.h"

namespace Kivra::Analytics {
namespace {

constexpr std::string_view MARKED_ON_TEST_DEVICES[] = {"ad_impression", "ad_impression_mediation",
                                                       "ad_impression_admob", "ad_revenue_sdk"};

// Returns a copy of the asset's settings, so that changes to the hub's settings do not reach the
// asset.
std::shared_ptr<AnalyticsConfigSDK> LocalSettings() {
  if (const auto asset = AnalyticsSettings::Instance()) return std::make_shared<AnalyticsConfigSDK>(asset->Config);
  PlatformLog.Error("[Kivra] {} is missing; using the default analytics settings",
                    AnalyticsSettingsWrapper::AnalyticsSettingsPath);
  return std::make_shared<AnalyticsConfigSDK>();
}

template <class Sink>
void AddSink(std::vector<std::shared_ptr<Sink>>& sinks, std::shared_ptr<Sink> sink, std::string_view operation) {
  // Compares pointers, so only the very same object is refused; two sinks of one class can both be
  // added.
  if (std::ranges::count(sinks, sink)) return PlatformLog.Error("[Kivra] Adapter already added");
  // The argument has been moved from, so the type is read through the stored sink. Through the
  // reference typeid gives the concrete class.
  const Sink& added = *sinks.emplace_back(std::move(sink));
  PlatformLog.Info("[Kivra] {} {}", operation, FullTypeName(typeid(added)));
}

// The list is taken by value on purpose: a sink may add another during its call without breaking
// the loop, and the copies keep each sink alive until the loop ends.
template <class Sinks, class Call>
void CallEach(Sinks sinks, std::string_view doing, const Call& call) {
  for (const auto& sink : sinks) {
    try {
      call(*sink);
    } catch (const std::exception& error) {
      PlatformLog.Error("[Kivra] Error when {}: {}", doing, error.what());
    }
  }
}

// The number and type of the extra arguments pick the matching LogEvent form of the sink: none, an
// EventMap or EventPairs.
template <class Sinks, class... Parameters>
void Send(const Sinks& sinks, const std::string& name, const Parameters&... parameters) {
  CallEach(sinks, "sending analytic event", [&](TrackingAdapter& sink) { sink.LogEvent(name, parameters...); });
}

// No value means level 0 and " 12 " gives 12, but a text that is not a number throws, so that a
// wrong level does not pass for 0.
int ParseLevel(const OptionalText& value) {
  if (!value) return 0;
  const std::optional<int> level = ParseNumber<int>(Trimmed(*value));
  if (!level) throw std::invalid_argument('"' + *value + "\" is not a level");
  return *level;
}

}  // namespace

// Default settings from the start let ad calls read the settings before StartInit has run.
TrackingManager::TrackingManager() : _settings(std::make_shared<AnalyticsConfigSDK>()) {}

void TrackingManager::StartInit() {
  // StartInternal replaces these settings, so they have to be in place before it is handed to
  // RemoteConfigInstance.
  _settings = LocalSettings();
  AnalyticsConfigSDK::SetDefaultValue(_settings);
  TrackingManagerWrapper::SetTrackingManager(this);
  RemoteConfigInstance::TryCall({this, &TrackingManager::StartInternal});
}

void TrackingManager::StartInternal() {
  try {
    AnalyticsConfigSDK::Instance()->ForceFetch();
    _settings = AnalyticsConfigSDK::Instance();
    if (!_settings) {
      PlatformLog.Error("[Kivra] AnalyticsConfig is null");
      _settings = LocalSettings();
    }
    PlatformLog.Info("[Kivra] Init tracking manager");
    // Added before the loops below so that it is started along with the other sinks.
    if (_settings->UseTarnwellRealtime) AddAdapter(std::make_shared<TarnwellTrackingAdapter>());
    for (const auto& sink : std::vector(Adapters)) sink->Init(_settings);
    for (const auto& sink : std::vector(MmpAdapters)) sink->Init(_settings);
    isFirebaseLinkAdmob = _settings->HaveTrackingCase(AnalyticsConfigSDK::TrackingCase::FirebaseLinkAdmob);
    PlatformLog.Debug("[Kivra] IsFirebaseLinkAdmob: {}", ToText(isFirebaseLinkAdmob));
    CheckTestDevice();
  } catch (const std::exception& error) {
    PlatformLog.Error("[Kivra] Error initializing TrackingManager: {}", error.what());
  }
}

void TrackingManager::CheckTestDevice() {
  // The callback compares this id with the list, so the id must be read before the list is
  // requested. Until the list arrives, events are logged as from an ordinary device.
  _googleAdvertisingId = WenqUtils::GetAdvertisingId();
  WenqUtils::GetTestDevices({this, [this](const std::vector<std::string>& testIds) {
                               _isTestDevice = WenqUtils::IsListed(_googleAdvertisingId, testIds);
                             }});
}

void TrackingManager::AddAdapter(std::shared_ptr<TrackingAdapter> adapter) {
  AddSink(Adapters, std::move(adapter), "AddAdapter");
}

void TrackingManager::AddMmpAdapter(std::shared_ptr<MmpAdapter> adapter) {
  AddSink(MmpAdapters, std::move(adapter), "AddMmpAdapter");
}

void TrackingManager::Dispose() {
  // The wrapper lets go of the hub before the sinks are dropped. The destructor relies on this
  // too.
  TrackingManagerWrapper::SetTrackingManager(nullptr);
  Adapters.clear();
  MmpAdapters.clear();
}

// The name is compared before its spaces are removed, so it must match the table exactly. On a
// test device "ad_impression" becomes "ad_impression_test", while "level up" just becomes
// "levelup".
std::string TrackingManager::NormalizeEventName(std::string eventName) const {
  if (_isTestDevice && std::ranges::count(MARKED_ON_TEST_DEVICES, eventName)) eventName += "_test";
  std::erase(eventName, ' ');
  return eventName;
}

void TrackingManager::LogEvent(const Name& eventName) { Send(Adapters, NormalizeEventName(eventName.text)); }

void TrackingManager::LogEvent(const Name& eventName, const EventMap& parameters) {
  Send(Adapters, NormalizeEventName(eventName.text), parameters);
}

void TrackingManager::LogEvent(const Name& eventName, const EventPairs& parameters) {
  Send(Adapters, NormalizeEventName(eventName.text), parameters);
}

void TrackingManager::LogMMPEvent(const std::string& eventName) { Send(MmpAdapters, NormalizeEventName(eventName)); }

void TrackingManager::LogMMPEvent(const std::string& eventName, const EventMap& parameters) {
  Send(MmpAdapters, NormalizeEventName(eventName), parameters);
}

void TrackingManager::LogMMPEvent(const std::string& eventName, const EventPairs& parameters) {
  Send(MmpAdapters, NormalizeEventName(eventName), parameters);
}

void TrackingManager::LogMmpEvent(const std::string& eventName) {
  for (const auto& sink : std::vector(MmpAdapters)) sink->LogEvent(eventName);
}

void TrackingManager::SetUserProperty(UserPropertyKey key, const OptionalText& value) {
  const std::string name = ToText(key);
  // This runs before the sinks and outside their guard, so a level that cannot be parsed throws
  // before anything is sent.
  UpdateContext(name, value);
  CallEach(Adapters, "setting user properties", [&](TrackingAdapter& sink) { sink.SetUserProperty(name, value); });
}

void TrackingManager::SetUserProperty(const std::string& key, const OptionalText& value) {
  UpdateContext(key, value);
  for (const auto& sink : std::vector(Adapters)) sink->SetUserProperty(key, value);
}

// Keys are compared as text so that both forms of SetUserProperty feed the context. A null value
// sets the level to 0 and clears the play mode.
void TrackingManager::UpdateContext(const std::string& key, const OptionalText& value) {
  if (key == ToText(UserPropertyKey::current_level)) SetLevel(ParseLevel(value));
  if (key == ToText(UserPropertyKey::current_play_mode)) SetPlayMode(value);
}

}  // namespace Kivra::Analytics

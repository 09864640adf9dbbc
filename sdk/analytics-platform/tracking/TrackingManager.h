/*
 * Joins three things in one shared object: delivery to two separate lists of sinks, reports about
 * ads, and the context that those reports read. Callers set the level, play mode, button and
 * locations ahead of time, and an ad report picks up what it needs when it is logged. An event
 * given to LogEvent carries only the parameters passed with it. Settings arrive in stages, so
 * calls made before the remote fetch has ended work with default or local ones.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics-platform/tracking/TrackingAdapter.h"
#include "sdk/core/TrackingManagerWrapper.h"

namespace Kivra::Analytics {

// The analytics hub: it passes events and user properties to its sinks, and holds the context that events carry.
//
//   TrackingManager::I()->LogEvent(TrackingEvent::skin, EventPairs{{TrackingParam::skin_id, 4}, {"worn", true}});
class TrackingManager final : public Object, public ITrackingManager, public ThreadSafeSingleton<TrackingManager> {
 public:
  using Name = TrackingName<TrackingEvent>;
  // Selects the impression events: OnlyImpression stands for ad_impression alone, Admob and
  // Mediation each add their own event, and All adds both.
  enum class AdImpressionCostCenterType { OnlyImpression, Admob, Mediation, All };
  // Boost.Describe knows only the names listed here, so a new enumerator has to be added to this
  // list as well.
  BOOST_DESCRIBE_NESTED_ENUM(AdImpressionCostCenterType, OnlyImpression, Admob, Mediation, All)

  TrackingManager();
  // Without this the wrapper would keep a pointer to a destroyed hub.
  ~TrackingManager() override { Dispose(); }

  // The sinks are started when the remote fetch has ended, in the order in which they were added.
  static void Initialize() { I()->StartInit(); }
  // When this returns, the local settings are in force, but the sinks may still be waiting for the
  // remote fetch.
  void StartInit();
  // Add sinks before the remote fetch ends: the hub calls Init once on those it holds at that
  // moment, and not on later ones. Adding the same object again is logged and ignored.
  void AddAdapter(std::shared_ptr<TrackingAdapter> adapter);
  // A sink added here gets the LogMMPEvent calls and the ad revenue, but none of the events of
  // LogEvent and no user properties, although its type is also a TrackingAdapter.
  void AddMmpAdapter(std::shared_ptr<MmpAdapter> adapter);
  void Dispose();

  // To the tracking sinks.
  void LogEvent(const Name& eventName);
  // Takes parameters whose names are known to be unique. Name the container at the call, as in
  // EventPairs{...}, because a bare braced list would suit this form and the next equally well.
  void LogEvent(const Name& eventName, const EventMap& parameters);
  // This form passes repeated names on to the sinks as they are.
  void LogEvent(const Name& eventName, const EventPairs& parameters);
  // The level and the play mode also go into the context; a level that is no integer throws. Only the first form
  // guards against a failing sink.
  void SetUserProperty(UserPropertyKey key, const OptionalText& value);
  // The key is matched by its text, so the text of current_level or current_play_mode updates the
  // context here too.
  void SetUserProperty(const std::string& key, const OptionalText& value);
  std::string NormalizeEventName(std::string eventName) const;

  // To the attribution sinks.
  void LogMMPEvent(const std::string& eventName);
  void LogMMPEvent(const std::string& eventName, const EventMap& parameters);
  void LogMMPEvent(const std::string& eventName, const EventPairs& parameters);
  void LogMmpEvent(const std::string& eventName);  // Neither normalised nor guarded.

  // Ads. Revenue is in whole units of the currency.
  void TrackAdRevenue(MediationType adMediation, AdTypes adFormat, double revenue, const std::string& adNetwork,
                      const std::string& currency, const std::string& adUnit, const std::string& placement,
                      double uplift) override;
  void TrackingAdEvent(MediationType mediation, const std::string& adNetwork, AdTypes adFormat, AdState state,
                       const std::string& placement, const std::string& errorCode, float loadTime, float showTime,
                       int retry) override;
  void TrackingMediationEvent(MediationType mediation, MediationState state, const std::string& errorCode) override;
  // Sends up to three events, depending on the type, the mediation and whether the platform is
  // linked. The revenue is sent as given; any zeroing is up to the caller.
  void TrackingAdImpressionCostCenter(AdImpressionCostCenterType type, MediationType adMediation,
                                      const std::string& format, const std::string& adNetwork,
                                      const std::string& currency, double revenue, const std::string& placement);
  void TrackingAdImpressionCostCenterS2sBidding(MediationType adMediation, const std::string& format,
                                                const std::string& adNetwork, const std::string& currency,
                                                double revenue, const std::string& placement, double uplift);
  // Expects a format that has already been mapped and does not map it again: a native_banner
  // passed straight in would be sent under its own name.
  void TrackingAdRevenueCostcenter(MediationType adMediation, AdTypes reportedFormat, const std::string& adNetwork,
                                   const std::string& currency, double revenue, const std::string& placement);
  // Gives the name under which a format is reported, so native_banner yields the text of banner.
  static std::string GetAdFormat(AdTypes adFormat);
  const OptionalText& GetLocationWithAdFormat(AdTypes adFormat) const;

  // The session, by the device's local clock.
  void InitSession();
  static int Session();
  // Days since the first open, with the first day as 0.
  static int ActiveDays();
  static int Year();
  // Starts at 1 for January 1.
  static int DayOfYear();
  static int DayOfWeek();  // Sunday is 0.
  static int HourOfDay();
  static EventParameter TimeEvent();  // Whole real seconds since the start.

  // The context.
  int Level() const { return level_; }
  // Changes only the context. To tell the sinks as well, set the user property current_level,
  // which ends up here too.
  void SetLevel(int level) { level_ = level; }
  const OptionalText& PlayMode() const { return playMode_; }
  void SetPlayMode(OptionalText playMode) { playMode_ = std::move(playMode); }
  const OptionalText& ButtonName() const { return buttonName_; }
  void SetButtonName(OptionalText buttonName) { buttonName_ = std::move(buttonName); }

  // `SetLocation(ToText(member))`. The old location becomes the prelocation, even when the two are equal.
  const OptionalText& Location() const { return _location; }
  const OptionalText& Prelocation() const { return _prelocation; }
  // After "home", setting "shop" leaves "shop" as the location and "home" as the prelocation.
  void SetLocation(OptionalText location) { _prelocation = std::exchange(_location, std::move(location)); }

  // Each of these reads as `Location` while it is empty.
  const OptionalText& BannerLocation() const { return OrLocation(_bannerLocation); }
  const OptionalText& InterstitialLocation() const { return OrLocation(_interstitialLocation); }
  const OptionalText& RewardedLocation() const { return OrLocation(_rewardedLocation); }
  const OptionalText& NativeLocation() const { return OrLocation(_nativeLocation); }
  const OptionalText& MrecLocation() const { return OrLocation(_mrecLocation); }
  const OptionalText& AppOpenLocation() const { return OrLocation(_appOpenLocation); }
  const OptionalText& NativeFullscreenLocation() const { return OrLocation(_nativeFullscreenLocation); }
  const OptionalText& AudioAdLocation() const { return OrLocation(_audioAdLocation); }
  const OptionalText& ResourceLocation() const { return OrLocation(_resourceLocation); }
  const OptionalText& SkinLocation() const { return OrLocation(_skinLocation); }
  // For this and the setters below, a null or empty text makes the location follow the general one
  // again.
  void SetBannerLocation(OptionalText location) { _bannerLocation = std::move(location); }
  void SetInterstitialLocation(OptionalText location) { _interstitialLocation = std::move(location); }
  void SetRewardedLocation(OptionalText location) { _rewardedLocation = std::move(location); }
  void SetNativeLocation(OptionalText location) { _nativeLocation = std::move(location); }
  void SetMrecLocation(OptionalText location) { _mrecLocation = std::move(location); }
  void SetAppOpenLocation(OptionalText location) { _appOpenLocation = std::move(location); }
  void SetNativeFullscreenLocation(OptionalText location) { _nativeFullscreenLocation = std::move(location); }
  void SetAudioAdLocation(OptionalText location) { _audioAdLocation = std::move(location); }
  void SetResourceLocation(OptionalText location) { _resourceLocation = std::move(location); }
  void SetSkinLocation(OptionalText location) { _skinLocation = std::move(location); }

 private:
  void StartInternal();
  void CheckTestDevice();
  void UpdateContext(const std::string& key, const OptionalText& value);
  double ZeroableRevenue(MediationType adMediation, AdTypes adFormat, double revenue) const;
  // An empty text counts as unset, just like null. The result is a reference to one of the two, so
  // own must be a field of the hub and not a temporary.
  const OptionalText& OrLocation(const OptionalText& own) const { return own && !own->empty() ? own : _location; }

  // Sinks are called in the order of this list. The hub shares ownership of them and gives up its
  // share in Dispose.
  std::vector<std::shared_ptr<TrackingAdapter>> Adapters;
  std::vector<std::shared_ptr<MmpAdapter>> MmpAdapters;
  // Begins as defaults, then becomes the local settings and finally the remote ones. Each step
  // swaps the pointer, and the sinks share the object that was current when they were started.
  std::shared_ptr<AnalyticsConfigSDK> _settings;
  std::string _googleAdvertisingId;
  // Stays false until the list of test devices has arrived and contains this device's id.
  bool _isTestDevice = false;
  // Set from the settings in StartInternal; until then ad_impression is sent for admob too.
  bool isFirebaseLinkAdmob = false;

  int level_ = 0;
  OptionalText playMode_, buttonName_;
  // The general location is the fallback for the specific ones below, so changing it also changes
  // what each unset one reads as.
  OptionalText _location, _prelocation;
  OptionalText _bannerLocation, _interstitialLocation, _rewardedLocation, _nativeLocation, _mrecLocation,
      _appOpenLocation, _nativeFullscreenLocation, _audioAdLocation, _resourceLocation, _skinLocation;
};

}  // namespace Kivra::Analytics

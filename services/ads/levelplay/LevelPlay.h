/*
 * Offers the interface of a mediation network on top of local ads. LevelPlay holds the state of
 * the run: the supply, the limits and what the program has told it. The template LevelPlayAd sits
 * on either local base, full-screen or banner, and turns that base's Handle calls into the
 * network's events, each filled from Info(). The formats add only their own events, names and ways
 * to load and show. Ads look up LevelPlay::Current() when built and at each impression, so both
 * must fall in the same run.
 */
#pragma once

#include <boost/describe.hpp>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Event.h"
#include "services/ads/local/LocalAd.h"

// The local stand-in for the LevelPlay network. Its events always come on the main thread.
namespace Services {

enum class LevelPlayAdFormat { BANNER, INTERSTITIAL, REWARDED };

struct ImpressionData {
  std::string adFormat;
  // Stays empty when the ad's script names none, which is different from a revenue of 0.
  std::optional<double> revenue;  // Dollars.
  std::string adNetwork;
  std::string mediationAdUnitId;
  std::string placement;
};

struct LevelPlay {
  static LevelPlay& Current();

  void Init(std::string newAppKey, std::string newUserId, std::vector<LevelPlayAdFormat> newAdFormats);
  // A repeated key replaces its earlier value.
  void setMetaData(const std::string& key, const std::string& value) { metaData[key] = value; }
  void setConsent(bool value) { consent = value; }
  void validateIntegration() { isValidated = true; }
  void shouldTrackNetworkState(bool value) { tracksNetworkState = value; }
  void launchTestSuite() { hasLaunchedTestSuite = true; }
  void onApplicationPause(bool value) { isPaused = value; }

  Engine::Event<> OnInitSuccess;
  Engine::Event<const std::string&> OnInitFailed;
  Engine::Event<const ImpressionData&> onImpressionDataReadyEvent;

  AdSupply supply;
  // Names must match exactly, including upper and lower case.
  std::set<std::string> cappedPlacements;
  // Real time, so a paused or slowed game does not stretch it.
  float bannerRefreshSeconds = 45;

  // What it was told.
  std::string appKey;
  std::string userId;
  std::vector<LevelPlayAdFormat> adFormats;
  std::map<std::string, std::string> metaData;
  // Empty until setConsent is called, so "never told" can be told apart from a refusal.
  std::optional<bool> consent;
  bool isValidated = false;
  bool tracksNetworkState = false;
  bool hasLaunchedTestSuite = false;
  bool isPaused = false;
};

// The network's ad-quality companion.
struct AdQuality {
  // Initialize reports only ILLEGAL_APP_KEY and EXCEPTION_ON_INIT; callers may still handle the
  // rest.
  enum class InitError {
    AD_QUALITY_SDK_WAS_SHUTDOWN,
    ILLEGAL_USER_ID,
    ILLEGAL_APP_KEY,
    EXCEPTION_ON_INIT,
    NO_NETWORK_CONNECTION,
    CONFIG_LOAD_TIMEOUT,
    CONNECTOR_LOAD_TIMEOUT,
    AD_NETWORK_VERSION_NOT_SUPPORTED_YET,
    AD_NETWORK_SDK_REQUIRES_NEWER_AD_QUALITY_SDK,
    AD_QUALITY_ALREADY_INITIALIZED,
  };
  // This list is kept by hand: a value added to the enum but not here still compiles, yet is
  // missing from its description.
  BOOST_DESCRIBE_NESTED_ENUM(InitError, AD_QUALITY_SDK_WAS_SHUTDOWN, ILLEGAL_USER_ID, ILLEGAL_APP_KEY,
                             EXCEPTION_ON_INIT, NO_NETWORK_CONNECTION, CONFIG_LOAD_TIMEOUT, CONNECTOR_LOAD_TIMEOUT,
                             AD_NETWORK_VERSION_NOT_SUPPORTED_YET, AD_NETWORK_SDK_REQUIRES_NEWER_AD_QUALITY_SDK,
                             AD_QUALITY_ALREADY_INITIALIZED)

  struct InitCallback {
    // Each answer calls exactly one of these two.
    Engine::Action<> adQualitySdkInitSuccess;
    Engine::Action<InitError, const std::string&> adQualitySdkInitFailed;
  };

  static AdQuality& Current();
  void Initialize(const std::string& appKey, InitCallback callback);

  // Separate from the supply's start, so the companion can fail while the ads work.
  ScriptedCall start;
};

struct LevelPlayAdInfo {
  std::string AdUnitId;
  std::string AdNetwork;
  std::optional<double> Revenue;
  // Empty for banners, which set no placement, and for a full-screen unit until its first ShowAd.
  // After that it keeps the last name, so the OnAdLoaded of a reload still carries it.
  std::string PlacementName;
};

struct LevelPlayAdError {
  std::string AdUnitId;
  std::string ErrorMessage;
};

// Pairs the ad that should have been shown with the reason it was not; both parts carry the same
// unit id.
struct LevelPlayAdDisplayInfoError {
  LevelPlayAdInfo DisplayLevelPlayAdInfo;
  LevelPlayAdError LevelPlayError;
};

// Kept outside the template, so that code which only listens can take any ad as a
// LevelPlayAdEvents, whatever its base.
struct LevelPlayAdEvents {
  Engine::Event<const LevelPlayAdInfo&> OnAdLoaded;
  Engine::Event<const LevelPlayAdError&> OnAdLoadFailed;
  Engine::Event<const LevelPlayAdInfo&> OnAdDisplayed;
  Engine::Event<const LevelPlayAdDisplayInfoError&> OnAdDisplayFailed;
  Engine::Event<const LevelPlayAdInfo&> OnAdClicked;
};

// Raises the events that all of the network's formats have.
template <class Base>
class LevelPlayAd : public Base, public LevelPlayAdEvents {
 public:
  // The base depends on the template's parameter, so its members are found only through this->; a
  // bare Discard() would not compile.
  void DestroyAd() { this->Discard(); }

 protected:
  using Base::Base;

  // The format's name as it appears in the impression data; each concrete ad supplies it.
  virtual const char* FormatName() const = 0;
  // Takes a fresh copy of the current script's revenue and the placement, so an info already
  // handed out does not change with the next load or show.
  LevelPlayAdInfo Info() const { return {this->unitId_, "house", this->current_.revenue, placement_}; }

  void HandleNoFill() override { OnAdLoadFailed({this->unitId_, AdSupply::NO_FILL}); }
  void HandleShowFailure(const std::string& message) override { OnAdDisplayFailed({Info(), {this->unitId_, message}}); }
  void HandleClick() override { OnAdClicked(Info()); }
  void HandleImpression() override {
    // Taken once, so that both events report the same ad even if a handler of the first one
    // changes it. The ad's own event comes before the network-wide one.
    const LevelPlayAdInfo info = Info();
    OnAdDisplayed(info);
    LevelPlay::Current().onImpressionDataReadyEvent(
        {FormatName(), info.Revenue, info.AdNetwork, info.AdUnitId, info.PlacementName});
  }

  std::string placement_;
};

// A full-screen unit, which is loaded again in place after each show.
class LevelPlayFullscreenAd : public LevelPlayAd<LocalFullscreenAd> {
 public:
  static bool IsPlacementCapped(const std::string& placementName);

  // The same object serves load after load, so its listeners need to subscribe only once.
  void LoadAd() { RequestAd(); }
  void ShowAd(const std::string& placementName);

  Engine::Event<const LevelPlayAdInfo&> OnAdClosed;
  Engine::Event<const LevelPlayAdInfo&> OnAdInfoChanged;
  Engine::Event<const LevelPlayAdInfo&> OnAdRewarded;

 protected:
  // Protected, because only the two formats below give a name and settle whether there is a
  // reward.
  LevelPlayFullscreenAd(std::string adUnitId, bool isRewarded);

 private:
  void HandleFill() override { OnAdLoaded(Info()); }
  void HandleReward() override { OnAdRewarded(Info()); }
  void HandleClose() override { OnAdClosed(Info()); }
};

struct LevelPlayInterstitialAd : LevelPlayFullscreenAd {
  explicit LevelPlayInterstitialAd(std::string adUnitId) : LevelPlayFullscreenAd(std::move(adUnitId), false) {}
  const char* FormatName() const override { return "interstitial"; }
};

struct LevelPlayRewardedAd : LevelPlayFullscreenAd {
  explicit LevelPlayRewardedAd(std::string adUnitId) : LevelPlayFullscreenAd(std::move(adUnitId), true) {}
  const char* FormatName() const override { return "rewarded_video"; }
};

// Width and height in density-independent pixels.
namespace LevelPlayAdSize {
// MEDIUM_RECTANGLE is more than a preset: the banner compares its size with it to choose the
// format it reports.
inline constexpr Engine::Vec2i BANNER{320, 50}, LARGE{320, 90}, MEDIUM_RECTANGLE{300, 250};
Engine::Vec2i CreateAdaptiveAdSize(int customWidth = -1);  // -1 for the whole width.
}  // namespace LevelPlayAdSize

enum class LevelPlayBannerPosition { TopCenter, BottomCenter };

// Once asked to load, it reloads by itself at intervals, shown or not, unless that is paused.
class LevelPlayBannerAd : public LevelPlayAd<LocalBanner> {
 public:
  LevelPlayBannerAd(std::string adUnitId, Engine::Vec2i size, LevelPlayBannerPosition position, bool displayOnLoad);

  void LoadAd();
  // Showing and hiding change only whether the banner is wanted; the refresh goes on either way.
  void ShowAd() { SetWanted(true); }
  void HideAd() { SetWanted(false); }
  // Read when a wait of the refresh loop ends. It neither recalls a request already made nor holds
  // back a call of LoadAd.
  void PauseAutoRefresh() { isRefreshPaused_ = true; }
  void ResumeAutoRefresh() { isRefreshPaused_ = false; }

  Engine::Event<const LevelPlayAdInfo&> OnAdCollapsed;
  Engine::Event<const LevelPlayAdInfo&> OnAdExpanded;

 private:
  // Only exactly 300 x 250 counts as a rectangle; LARGE, at 320 x 90, reports "BANNER".
  const char* FormatName() const override { return isRectangle_ ? "MREC" : "BANNER"; }
  void HandleLoaded() override { OnAdLoaded(Info()); }
  Engine::Routine AutoRefresh();

  bool isRectangle_;
  bool isRefreshPaused_ = false;
  // Kept so that the next LoadAd can stop the running loop before it starts another.
  Engine::RoutineHandle refresh_;
};

}  // namespace Services

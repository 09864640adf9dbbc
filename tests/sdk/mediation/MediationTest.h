/*
 * Provides the fixtures for the mediation tests: they start the package over the local AdMob and
 * LevelPlay networks and record what it does. A test edits the config sections and scripts, and
 * Start serves the sections as remote values, registers the factories and adapters and builds the
 * scene objects. After that, each key a network is asked for goes through one script function that
 * notes it and returns the ad's behaviour. The fixture is also the tracking manager, so events and
 * revenue land in its lists in the order they happen, next to the answers given to callers.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "sdk/analytics-platform/AnalyticsStartUp.h"
#include "sdk/core/TrackingManagerWrapper.h"
#include "sdk/mediation-admob/AdmobAdapterFactory.h"
#include "sdk/mediation-admob/AdmobMediationAdapter.h"
#include "sdk/mediation-levelplay/IronSourceMediationAdapter.h"
#include "sdk/mediation-levelplay/LevelplayAdapterFactory.h"
#include "sdk/mediation/AdManager.h"
#include "sdk/mediation/LoadingAdFakeController.h"
#include "sdk/mediation/MediationMonitor.h"
#include "sdk/mediation/controls/AppOpenControl.h"
#include "sdk/mediation/controls/BannerControl.h"
#include "sdk/mediation/controls/InterstitialControl.h"
#include "sdk/mediation/controls/NativeFullscreenControl.h"
#include "sdk/mediation/controls/RewardControl.h"
#include "sdk/nativeads/NativeAdsStartUp.h"
#include "sdk/privacy/ConsentManagementPlatform.h"
#include "services/ads/admob/MobileAds.h"
#include "services/ads/house/AdScreen.h"
#include "services/ads/levelplay/LevelPlay.h"
#include "services/remote/RemoteValueService.h"
#include "support/EngineTest.h"

namespace Kivra::Mediation {

using testing::ElementsAre;
using testing::IsEmpty;

// The package over both local networks. A test lists its units in the sections below, and then calls `Start`.
class MediationTest : public EngineTest, public ITrackingManager {
 protected:
  MediationTest() : EngineTest({.earlyStartUp = AnalyticsStartUp::Early, .lateStartUp = AnalyticsStartUp::Late}) {
    // Defaults that let both networks start; a test that needs something else changes them before
    // Start.
    networks.Adapters = {MediationType::admob, MediationType::ironSource};
    networks.LevelPlaySettings.AppKey = "key";
  }
  // Start registers this fixture as the tracking manager, so the pointer has to be cleared before
  // the object goes away.
  ~MediationTest() override { TrackingManagerWrapper::SetTrackingManager(nullptr); }

  // The returned reference points into section.Units, and adding another unit to the same section
  // may move it, so finish the changes to one unit before adding the next.
  template <class Section>
  static auto& AddUnit(Section& section, MediationType network, std::vector<std::string> keys,
                       std::string group = "none") {
    auto& unit = section.Units.emplace_back();
    unit.Mediation = network;
    unit.Keys = std::move(keys);
    unit.Group = std::move(group);
    return unit;
  }

  template <class... Section>
  static void Serve(const Section&... section) {
    ((RemoteValueService::Current().scriptedValues[section.Key()] = ToJsonText(section)), ...);
  }

  // Runs for as long as the first loads take.
  void Start(double seconds = 4) {
    // Served before the runtime starts, so the values are there when start-up code asks for them.
    Serve(networks, order, rewarded, interstitials, banners, appOpen, nativeFull);
    // Both networks share this function. It looks scriptFor up on each call, so a test can replace
    // scriptFor or edit scripts while running.
    MobileAds::Current().supply.script = LevelPlay::Current().supply.script = [this](const std::string& key) {
      requested.push_back(key);
      return scriptFor(key);
    };
    runtime->Start();
    TrackingManagerWrapper::SetTrackingManager(this);
    NativeAdsStartUp::Early();
    AdmobAdapterFactory::RegisterFactory();
    LevelplayAdapterFactory::RegisterFactory();
    AdmobMediationAdapter::Register();
    IronSourceMediationAdapter::Register();
    const Ref<SceneObject> root = SceneObject::Create("Ads");
    // With a monitor in the scene the manager need not sit out its ten-second wait, so the default
    // four seconds are enough for the first loads.
    root->Add<MediationMonitor>();
    root->Add<AdManager>();
    root->Add<Privacy::ConsentManagementPlatform>();
    // IsOverlayUp and IsGameRunning read this overlay through its controller, so it must exist in
    // each test that uses them.
    Template(MakeLoadingAdOverlay).Instantiate();
    RunFor(seconds);
  }

  Action<bool> Record() {
    // Answers are listed in the order they arrive, which can differ from the order of the
    // requests: a refused second request comes before the first one's result.
    return [this](bool result) { answers.push_back(result); };
  }
  // Taking the list also empties it, so the next check sees only what came later.
  std::vector<bool> TakeAnswers() { return std::exchange(answers, {}); }
  std::vector<std::string> TakeRequests() { return std::exchange(requested, {}); }

  void CloseAdAfter(double seconds) {
    // The ad may take up to a second to appear, and the time below counts from then. If none
    // appears, the assertion leaves this helper before the close, but the calling test goes on.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(AdScreen::Current()); }, 1));
    RunFor(seconds);
    AdScreen::Current()->Close();
    // Gives the close time to reach the control, so that answers and events are in place when the
    // test looks at them.
    Step(2);
  }

  static bool IsOverlayUp() { return LoadingAdFakeController::I()->contentObj->IsActiveSelf(); }
  static bool IsGameRunning() {
    // Everything an ad may change has to be back: time scale, volume, overlay, ad screen and keys.
    return Time::Scale() == 1 && Engine::Audio::ListenerVolume() == 1 && !IsOverlayUp() && !AdScreen::Current() &&
           !Input::AreKeysMuted();
  }

  void TrackAdRevenue(MediationType mediation, AdTypes format, double revenue, const std::string& source,
                      const std::string& currency, const std::string&, const std::string& placement, double) override {
    // One line per payment, such as "admob rewarded 0.025 USD from 'HouseAdapter' at ''".
    paid.push_back(
        ChannelLog::Fill("{} {} {} {} from '{}' at '{}'", {mediation, format, revenue, currency, source, placement}));
  }
  void TrackingAdEvent(MediationType, const std::string&, AdTypes, AdState state, const std::string&,
                       const std::string&, float, float, int retry) override {
    events.push_back(ToText(state) + (retry ? std::to_string(retry) : ""));
  }
  void TrackingMediationEvent(MediationType, MediationState, const std::string&) override {}

  MediationConfigSDK networks;
  LoadAdsConfigSDK order;
  RewardedVideoConfigSDK rewarded;
  InterstitialConfigSDK interstitials;
  BannerConfigSDK banners;
  AppOpenConfigSDK appOpen;
  NativeFullScreenConfigSDK nativeFull;

  std::map<std::string, AdScript> scripts;  // By key.
  // Looking up a key without a script inserts a default AdScript, so unscripted keys get a plain
  // ad.
  std::function<AdScript(const std::string&)> scriptFor = [this](const std::string& key) { return scripts[key]; };

  std::vector<std::string> requested;  // The keys that the networks were asked for.
  std::vector<bool> answers;
  std::vector<std::string> events;  // The state, and the retry count unless that is 0.
  std::vector<std::string> paid;
};

class EitherNetworkTest : public MediationTest, public testing::WithParamInterface<MediationType> {
 protected:
  static bool IsAdmob() { return GetParam() == MediationType::admob; }
};

inline const auto BOTH_NETWORKS = testing::Values(MediationType::admob, MediationType::ironSource);
// Names each test instance after its network instead of an index. GoogleTest accepts only letters,
// digits and underscores here.
inline std::string NetworkName(const testing::TestParamInfo<MediationType>& info) { return ToText(info.param); }

}  // namespace Kivra::Mediation

/*
 * Checks the core helpers: log formatting, the singleton kinds, the connection wait, forwarding to
 * the tracking hub, settings assets and the control of time. Tests spawn components, advance the
 * engine with Step or RunFor and look at the log, the scene or the time scale. Object lifetime is
 * the common thread, since duplicates, scene changes, restarts and removed hubs must each leave
 * one valid instance or none.
 */
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Resources.h"
#include "sdk/core/EngineUtils.h"
#include "sdk/core/SDKCore.h"
#include "sdk/core/SettingsWrappers.h"
#include "sdk/core/TrackingManagerWrapper.h"
#include "sdk/utils/TimeManager.h"
#include "support/EngineTest.h"

namespace Kivra {
namespace {

using ::testing::ElementsAre;
using CoreTest = EngineTest;

// Logs on start, so the number of log lines tells how many copies really started.
struct Service : SingletonComponent<Service> {
  void OnStart() override { Log::Info("Service started"); }
};

struct Custom : CustomSingleton<Custom> {
  void Init() override { ++inits; }
  int inits = 0;
};

// Asks for the singleton while being destroyed, which is the moment when making a new one would be
// wrong.
struct LateCaller : Component {
  void OnDestroy() override { Log::Info(Service::I() ? "Found a service" : "Found no service"); }
};

struct Quiet : ThreadSafeSingleton<Quiet> {};

struct AdSettings : Component, IAdSettings {
  void SetGameAdConfig(const std::any&) override {}
};

struct Hub : ITrackingManager {
  MOCK_METHOD(void, TrackAdRevenue,
              (MediationType, AdTypes, double, const std::string&, const std::string&, const std::string&,
               const std::string&, double),
              (override));
  MOCK_METHOD(void, TrackingAdEvent,
              (MediationType, const std::string&, AdTypes, AdState, const std::string&, const std::string&, float,
               float, int),
              (override));
  MOCK_METHOD(void, TrackingMediationEvent, (MediationType, MediationState, const std::string&), (override));
};

TEST_F(CoreTest, LogLinesCarryChannelAndLevelExceptForItemLists) {
  KivraLogger::LogDebug("x");
  KivraLogger::LogWarning("x", "UISystem");
  // An empty text still produces the prefix, including its trailing blank.
  KivraLogger::LogError("", "UISystem");
  // Item lists are joined with blanks and carry no channel or level. The items here give "a 1 2.5
  // True", and the line is logged as Info even though it came in through LogError.
  KivraLogger::LogError({"a", 1, 2.5f, true});
  KivraLogger::LogWarning({"two", "texts"});
  // A single text gets "Kivra: " in front, while in the list form the colour name itself is the
  // first item, giving "red 1 2".
  KivraLogger::LogColor(Colors::Red, "hello");
  KivraLogger::LogColor("red", {1, 2});

  EXPECT_EQ(Logged("[UISystem] [Warning] x", Log::Severity::Warning), 1);
  EXPECT_EQ(Logged("[UISystem] [Error] ", Log::Severity::Error), 1);
  for (const char* line : {"[default] [Debug] x", "a 1 2.5 True", "two texts", "Kivra: hello", "red 1 2"}) {
    EXPECT_EQ(Logged(line, Log::Severity::Info), 1) << line;
  }
}

TEST_F(CoreTest, ASceneSingletonIsMadeOnDemandAndItsDuplicateNeverStarts) {
  EXPECT_FALSE(Service::IsInstanceValid());
  const Ref<Service> first = Service::I();
  EXPECT_EQ(first->Name(), "Service");

  // Keeps the object rather than the component, because the whole object must be gone after the
  // step, not just its Service.
  const Ref<SceneObject> duplicate = Spawn<Service>()->GetObject();
  Step();
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(Service::I(), first);
  EXPECT_EQ(Logged("Service started"), 1);

  // Immediate destruction clears the instance at once, and the next request makes a new one.
  DestroyImmediate(first->GetObject());
  EXPECT_FALSE(Service::IsInstanceValid());
  EXPECT_TRUE(Service::I());
}

TEST_F(CoreTest, NoSceneSingletonIsMadeDuringShutdown) {
  Spawn<LateCaller>();
  // The restart tears the scene down and so runs LateCaller's OnDestroy, which must get null and
  // not a fresh Service.
  Restart();
  EXPECT_EQ(Logged("Found no service"), 1);
}

TEST_F(CoreTest, TheOtherSingletonKindsAreSetUpOnce) {
  const Ref<Custom> inScene = Spawn<Custom>();
  EXPECT_EQ(Custom::Instance(), inScene);
  // Still one Init although the component was spawned first and Instance was asked twice.
  EXPECT_EQ(Custom::Instance()->inits, 1);

  EXPECT_EQ(TrackingManagerWrapper::I(), TrackingManagerWrapper::Instance());
  EXPECT_EQ(Quiet::Instance(), Quiet::I());
  EXPECT_EQ(Logged("[default] [Info] [Kivra] Singleton<Kivra.Core.TrackingManagerWrapper> created"), 1);
  // The wrapper's line is the only one of its kind, so Custom and Quiet are created without
  // logging.
  EXPECT_EQ(Logged("Singleton<"), 1);
}

TEST_F(CoreTest, TheFirstCoreSetsTheFrameRateAndOutlivesItsScene) {
  const auto sceneAt = [](int frameRate) {
    return SceneDefinition{"Scene", [=] { SceneObject::Create("Core")->Add<SDKCore>()->targetFrameRate = frameRate; }};
  };
  Scenes::SetBuild({sceneAt(30), sceneAt(90)});
  Scenes::LoadNow(0, LoadMode::Single);
  const Ref<SDKCore> core = SDKCore::I();
  // A single load drops the first scene, yet its core must survive. The second scene's core, which
  // asks for 90, is gone after the step and has not changed the rate from 30.
  Scenes::LoadNow(1, LoadMode::Single);
  Step();
  EXPECT_THAT(FindAllInScene<SDKCore>(true), ElementsAre(core));
  EXPECT_EQ(Screen::Current().targetFrameRate, 30);
}

TEST_F(CoreTest, WaitingForAConnectionReportsEachFailureAfterFiveRealSeconds) {
  std::vector<bool> heard;
  const Action<bool> listen = [&](bool connected) { heard.push_back(connected); };
  Device::Current().isInternetReachable = false;
  // Game time stands still, so the wait can only progress if it counts real seconds.
  Time::SetScale(0);

  SDKCore::WaitCheckInternetConnection(listen);
  RunFor(4.9);
  EXPECT_TRUE(heard.empty());
  // 4.9 + 0.2 = 5.1 seconds, just past the first report.
  RunFor(0.2);
  EXPECT_THAT(heard, ElementsAre(false));
  Device::Current().isInternetReachable = true;
  RunFor(20);
  // The second false belongs to the check made while still offline and is reported five seconds
  // later. The check after it succeeds and ends the wait, so the rest of the 20 seconds adds
  // nothing.
  EXPECT_THAT(heard, ElementsAre(false, false, true));

  heard.clear();
  SDKCore::WaitCheckInternetConnection(listen);
  // When already connected, the listener is called before the method returns, with no wait.
  EXPECT_THAT(heard, ElementsAre(true));
}

TEST_F(CoreTest, FreezingOrSilencingTwiceStillRemembersTheValueBefore) {
  // The repeated 0 is the point: storing the previous value on each call would replace the
  // remembered 0.8 with 0, and unfreezing would then restore nothing. Audio gets half of each
  // value, hence 0.4.
  for (const float value : {0.8f, 0.0f, 0.0f}) {
    EngineUtils::SetTimeScale(value);
    EngineUtils::SetAudioListenerVolumn(value / 2);
  }
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(EngineUtils::LastTimeScale(), 0.8f);
  EXPECT_EQ(EngineUtils::LastAudioListenerVolumn(), 0.4f);
}

TEST_F(CoreTest, TrackingIsForwardedOnlyWhileAHubIsInstalled) {
  ::testing::StrictMock<Hub> hub;
  // Each expectation stands for exactly one call. The loop forwards three times, but the hub is
  // installed only in the middle round, and the strict mock fails on anything more.
  EXPECT_CALL(hub, TrackAdRevenue(MediationType::max, AdTypes::banner, 0.5, "net", "USD", "unit", "place", 2));
  EXPECT_CALL(hub, TrackingAdEvent(MediationType::adx, "net", AdTypes::mrec, AdState::Click, "place", "err", 1, 2, 3));
  EXPECT_CALL(hub, TrackingMediationEvent(MediationType::admob, MediationState::InitializeFailed, "err"));

  // Ending on null also keeps the wrapper from holding a pointer to the local hub after this test.
  for (ITrackingManager* installed : std::array<ITrackingManager*, 3>{nullptr, &hub, nullptr}) {
    TrackingManagerWrapper::SetTrackingManager(installed);
    TrackingManagerWrapper* wrapper = TrackingManagerWrapper::I();
    wrapper->TrackAdRevenue(MediationType::max, AdTypes::banner, 0.5, "net", "USD", "unit", "place", 2);
    wrapper->TrackingAdEvent(MediationType::adx, "net", AdTypes::mrec, AdState::Click, "place", "err", 1, 2, 3);
    wrapper->TrackingMediationEvent(MediationType::admob, MediationState::InitializeFailed, "err");
  }
}

TEST_F(CoreTest, ASettingsAssetGivesItsOneComponentOrNone) {
  // A failed lookup must not be remembered: the asset is registered right after this and has to be
  // found.
  EXPECT_FALSE(AdSettingsWrapper::Instance());
  Resources<Template>::Register("VantorelAdSettings_Android",
                                [] { return SceneObject::Create("Settings")->Add<AdSettings>()->GetObject(); });
  EXPECT_TRUE(AdSettingsWrapper::Instance().As<AdSettings>());
  EXPECT_EQ(AdSettingsWrapper::Instance(), AdSettingsWrapper::Instance());
  EXPECT_FALSE(AnalyticsSettingsWrapper::Instance());
}

TEST_F(CoreTest, TheTimeManagerClampsAndEasesInRealTime) {
  const auto time = Spawn<TimeManager>();
  // The duplicate asks for a default scale of 5; the scale staying at 1 shows it had no effect.
  Spawn<TimeManager>([](TimeManager& duplicate) { duplicate.defaultTimeScale = 5; });
  RunFor(0.5);
  EXPECT_EQ(TimeManager::Instance(), time);
  EXPECT_EQ(Time::Scale(), 1);

  time->PauseTime();
  // Halfway through the easing from 1 to 0. The next 0.2 seconds complete it, although the scale
  // itself is slowing game time meanwhile.
  Step(5);
  EXPECT_NEAR(Time::Scale(), 0.5, 0.01);
  RunFor(0.2);
  EXPECT_EQ(Time::Scale(), 0);

  time->ResumeTime();
  Step(3);
  // Set at once while the resume is still easing. That easing must be dropped, or it would pull
  // the scale back to 1; the 15 is clamped to the upper limit of 10.
  time->SetTimeScale(15, false);
  RunFor(0.5);
  EXPECT_EQ(Time::Scale(), 10);
}

TEST_F(CoreTest, ProlongedSlowMotionStillReturnsToTheScaleBeforeIt) {
  const auto time = Spawn<TimeManager>();
  time->SetTimeScale(2, false);
  time->EnableSlowMotion(1, false);
  RunFor(0.5);
  // Prolongs the slow motion halfway through its first second. A duration of 0 stands for a
  // default that ends between 2.9 and 3.4 seconds, and the end planned by the first call must no
  // longer apply.
  time->EnableSlowMotion(0, false);
  RunFor(2.9);
  EXPECT_EQ(Time::Scale(), 0.3f);
  RunFor(0.5);
  EXPECT_FALSE(time->IsInSlowMotion());
  // The scale to return to is 2, from before the first call. Taking it again at the second call
  // would have stored 0.3.
  EXPECT_EQ(Time::Scale(), 2);
}

}  // namespace
}  // namespace Kivra

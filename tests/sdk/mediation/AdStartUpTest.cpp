/*
 * Follows the mediation package from its start to the first loads: which keys are requested and in
 * what order, what each network receives, and which networks report back. Most tests fill the
 * fixture's config sections, call Start, and then read the requested keys, the log or the state of
 * the local networks. Whatever the start-up must see has to be set before Start, because the
 * sections are serialized there. A few tests leave Start out, or build a unit or an adapter by
 * hand, to look at one piece alone.
 */
#include "MediationTest.h"
#include "engine/platform/Device.h"
#include "sdk/analytics-platform/remote/DebugConfigSDK.h"
#include "sdk/core/AdjustAdapterWrapper.h"
#include "sdk/mediation-admob/AdmobFullscreenAdapters.h"
#include "sdk/mediation/adapters/AdapterFactoryRegistry.h"
#include "sdk/mediation/controls/AudioControl.h"
#include "sdk/mediation/editor/EditorAdsManager.h"

namespace Kivra::Mediation {
namespace {

using enum MediationType;
using AdStartUpTest = MediationTest;

// The walk makes a first pass with one unit per format in LoadPriority order and only then returns
// for the rest, hence r1, slow, r2. A listed format without units, such as audio here, is simply
// passed over. The ironSource key is not requested because networks.Adapters leaves that network
// out.
TEST_F(AdStartUpTest, EachFormatsFirstUnitLoadsBeforeAnyOtherAndAnEntryWithoutKeysIsSkipped) {
  networks.Adapters = {max, admob};
  order.LoadPriority = {AdTypes::rewarded, AdTypes::audio, AdTypes::interstitial};
  AddUnit(banners, admob, {});
  AddUnit(rewarded, ironSource, {"not started"});
  AddUnit(rewarded, admob, {"r1"}, "one");
  AddUnit(rewarded, admob, {}, "keyless");
  AddUnit(rewarded, admob, {"on demand"}, "two").LoadOnStart = false;
  AddUnit(rewarded, admob, {"r2"}, "three");
  AddUnit(interstitials, admob, {"slow"});
  // Sixty seconds outlast the four that Start runs, so this load is still open at the end. That r2
  // loads regardless shows that the second pass does not wait for it.
  scripts["slow"].loadDelay = 60;
  Start();

  EXPECT_THAT(requested, ElementsAre("r1", "slow", "r2"));
  // The number in the log is the unit's index in its section, counting skipped entries too:
  // ironSource is 0, r1 is 1, the keyless unit 2, the on-demand one 3 and r2 is 4.
  EXPECT_EQ(Logged("[Kivra] First Rewarded - admob unit 1 loaded"), 1);
  EXPECT_EQ(Logged("[Kivra] Rewarded - admob unit 4 loaded"), 1);
  EXPECT_EQ(Logged("Interstitial - admob unit"), 0);
  // One for the banner and one for the keyless rewarded unit.
  EXPECT_EQ(Logged("has no keys"), 2);
  // No factory is registered for max, so listing it costs one error and leaves admob working.
  EXPECT_EQ(Logged("[Kivra] Mediation max", Log::Severity::Error), 1);
}

TEST_F(AdStartUpTest, AUnitThatCannotLoadOffTheDeviceCostsTheOthersNothing) {
  // The format that cannot load goes first, so its failure comes before the rewarded unit's turn.
  order.LoadPriority = {AdTypes::native_fullscreen, AdTypes::rewarded};
  AddUnit(nativeFull, admob, {"f"});
  AddUnit(rewarded, admob, {"r"});
  Start();
  EXPECT_TRUE(RewardControl::I()->IsLoaded("none"));
}

// Start is not used because it would add a MediationMonitor. With the time scale at 0, only a wait
// on real time can end: nothing has happened at 9.9 seconds, and at 10.4 the timeout has fired. No
// adapter was registered either, so the count is 0.
TEST_F(AdStartUpTest, WithoutAMonitorTheManagerStartsAfterTenRealSeconds) {
  runtime->Start();
  AdManager::I()->EnsureInstance();
  Time::SetScale(0);
  RunFor(9.9);
  EXPECT_EQ(Logged("AdManager StartInitialization"), 0);
  RunFor(0.5);
  EXPECT_EQ(Logged("[Kivra] WaitInitialization timeout after 10 seconds"), 1);
  EXPECT_EQ(Logged("[Kivra] AdManager Adapter Count: 0"), 1);
}

TEST_F(AdStartUpTest, ADebugDeviceGetsTestUnitsAndTheTestSuite) {
  DebugConfigSDK debug;
  debug.EnableDebug = debug.EnableTestingID = debug.ShowTestingPanel = true;
  debug.TestingIDs = {Device::Current().advertisingId};
  // Start does not serve this section, so it has to be served separately and beforehand.
  Serve(debug);
  AddUnit(rewarded, admob, {"real"});
  AddUnit(rewarded, ironSource, {"has no test unit"});
  Start();
  // AdMob's key is replaced by a test unit, while LevelPlay's goes through unchanged.
  EXPECT_THAT(requested, testing::UnorderedElementsAre("ca-app-pub-3940256099942544/1712485313", "has no test unit"));
  EXPECT_TRUE(LevelPlay::Current().hasLaunchedTestSuite);
  EXPECT_EQ(LevelPlay::Current().metaData["is_test_suite"], "enable");
}

TEST_F(AdStartUpTest, LevelPlayStartsWithTheUserIdAndTheConsent) {
  Start();
  EXPECT_TRUE(AdManager::I()->IsMediationAdapterInitialized(ironSource));
  // Without this check, two empty ids would satisfy the comparison below.
  EXPECT_NE(LevelPlay::Current().userId, "");
  EXPECT_EQ(LevelPlay::Current().userId, AdjustAdapterWrapper::FirebaseAppInstanceId());
  EXPECT_EQ(LevelPlay::Current().consent, Privacy::ConsentManagementPlatform::IsUserConsent());
}

TEST_F(AdStartUpTest, LevelPlayLoadsNothingWithoutAKeyOrAfterAFailedStart) {
  AddUnit(rewarded, ironSource, {"r"});
  LevelPlay::Current().supply.start.fails = true;
  Start();
  // The pairs hold the network and whether its start succeeded. A failed start is still listed,
  // with false, whereas in the second half ironSource has no entry at all.
  EXPECT_THAT(AdManager::I()->InitedMediation(), ElementsAre(std::pair(admob, true), std::pair(ironSource, false)));

  Restart();
  networks.LevelPlaySettings.AppKey = "";
  Start();
  RewardControl::I()->Show(Record());
  EXPECT_THAT(AdManager::I()->InitedMediation(), ElementsAre(std::pair(admob, true)));
  EXPECT_THAT(answers, ElementsAre(false));
  // Nothing empties this list between the two starts, so the check covers both.
  EXPECT_THAT(requested, IsEmpty());
}

TEST_F(AdStartUpTest, InTheEditorBothNetworksReportAtOnceWithoutBeingStarted) {
  Device::Current().isEditor = true;
  networks.LevelPlaySettings.AppKey = "";
  Start();
  EXPECT_THAT(AdManager::I()->InitedMediation(), ElementsAre(std::pair(admob, true), std::pair(ironSource, true)));
  // These two flags would change if the networks were really started, so finding them still false
  // shows that the success was reported without a start.
  EXPECT_FALSE(MobileAds::Current().RaiseAdEventsOnMainThread);
  EXPECT_FALSE(LevelPlay::Current().consent);
}

// The listener is added before the config is served. If adding it built the control, the control
// would keep the default settings and miss UseAppOpen being false.
TEST_F(AdStartUpTest, AnEarlyListenerDoesNotFixAControlToTheDefaults) {
  AppOpenControl::OnAllShowCallBack().Add(Record());
  appOpen.UseAppOpen = false;
  Start();
  EXPECT_FALSE(AppOpenControl::I()->IsCanShowAppOpen());
  AppOpenControl::I()->Show("app_open");
  RewardControl::I()->Show("none", "");
  // Neither Show passes a callback, so the one answer came through the listener, which hears app
  // open ads but not the rewarded one.
  EXPECT_THAT(answers, ElementsAre(false));
}

// Null registrations are dropped, and a second factory for the same network is kept in the list
// but does not replace the first: two entries, and the lookup still finds the earlier one.
TEST_F(AdStartUpTest, TheRegistryKeepsItsOrderAndAFactoryCanBeFoundByItsPackage) {
  const auto first = std::make_shared<AdmobAdapterFactory>();
  AdapterFactoryRegistry::RegisterFactory(first);
  AdapterFactoryRegistry::RegisterFactory(nullptr);
  AdmobAdapterFactory::RegisterFactory();
  EXPECT_EQ(AdapterFactoryRegistry::GetAllFactories().size(), 2u);
  EXPECT_EQ(AdapterFactoryRegistry::GetFactory(admob), first);
  EXPECT_FALSE(AdapterFactoryRegistry::HasFactory(ironSource));

  EXPECT_THAT(
      [] { AdapterFactory::GetAdapterFactory("Extra"); },
      testing::ThrowsMessage<std::runtime_error>("Kivra.Mediation.AdapterFactory,Extra type could not be found."));
  AdapterFactory::Provide("Extra", [&] { return first; });
  EXPECT_EQ(AdapterFactory::GetAdapterFactory("Extra"), first);
}

TEST_F(AdStartUpTest, AUnitReportsItsLoadAndShowStatistics) {
  Start();
  auto entry = std::make_shared<RewardedSettings>();
  entry->Keys = {"r"};
  scripts["r"].loadDelay = 0.5f;
  AdmobRewardedAdapter unit(entry, false, 0);
  // The unit has nothing loaded yet, so both callbacks receive false, but the report below still
  // counts one load, which takes the scripted half second.
  unit.Show(Record(), "", Record(), 0);
  RunFor(2);
  EXPECT_THAT(answers, ElementsAre(false, false));
  // The pattern is a regular expression, so the dot before the "s" in "0.5.s" stands for any
  // second decimal. The measured time depends on where the frames fall.
  EXPECT_THAT(unit.GetMetricsReport(),
              testing::MatchesRegex("Ad Type: rewarded\nNetwork: admob\nLoad Attempts: 1\nLoad Success Rate: 100.0%\n"
                                    "Average Load Time: 0.5.s\nShow Attempts: 1\nShow Success Rate: 0.0%\n"
                                    "Average Show Time: 0.00s"));
}

// An audio ad that needs no network: Show answers true inside the call, so the test below depends
// only on which adapter the control picks.
class Jingle : public IAudioAdapter {
 public:
  AdTypes Type() const override { return AdTypes::audio; }
  MediationType NetworkType() const override { return admob; }
  const AdTypesSetting& Settings() const override { return settings_; }
  int Priority() const override { return 0; }
  void SetPriority(int) override {}
  bool IsRequestingLoad() const override { return false; }
  bool IsRequestingShow() const override { return false; }
  void Create() override {}
  void Destroy() override {}
  void Load() override {}
  void Show(Action<bool> callback) override { callback(true); }

 private:
  AdTypesSetting settings_;
};

TEST_F(AdStartUpTest, AnAudioAdMayComeFromAnyNetworkThatHasReported) {
  Start();
  AudioControl* control = AudioControl::I();
  control->Add(admob, "jingle", std::make_shared<Jingle>());
  control->Load(admob, "jingle", Record());
  // The adapter was added under admob, but odeeo is asked for, which is not among the started
  // networks. The request is still answered with true, and only after the removal does a Show
  // fail.
  control->Show(Record(), odeeo, "jingle");
  control->Remove(admob, "jingle");
  control->Show(Record(), admob, "jingle");
  EXPECT_THAT(answers, ElementsAre(true, false));
}

}  // namespace
}  // namespace Kivra::Mediation

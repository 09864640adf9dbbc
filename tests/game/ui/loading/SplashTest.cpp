/*
 * Follows the splash from start to unload, both with the whole program and as its only scene. It
 * checks what is loaded and announced along the way, how ad settings and ad revenue are passed on,
 * and that a missing game scene or missing records do not hold it up for good. Settings for a run
 * are made after `Restart` and before the start.
 */
#include "app/monitor/DataMonitor.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Storage.h"
#include "game/support/GameTest.h"
#include "sdk/audio/AudioServer.h"
#include "sdk/internetchecker/InternetChecker.h"
#include "sdk/mediation/settings/AdSections.h"
#include "sdk/nativeads/controllers/NativeImmersiveController.h"
#include "sdk/privacy/ConsentManagementPlatform.h"
#include "services/attribution/AttributionService.h"
#include "services/remote/RemoteValueService.h"

namespace Kettlemoor {
namespace {

using Kivra::Extensions::NativeAds::Controllers::NativeImmersiveController;

class SplashTest : public GameTest {
 protected:
  // A program of the splash alone, without the records.
  Ref<SplashLoading> StartAlone() {
    // The new scene list takes effect with `Restart`. The splash has index 0, so there is no scene
    // 1 to load.
    program = {.scenes = {{"SPL", MakeSplash}}};
    Restart();
    runtime->Start();
    return FindInScene<SplashLoading>();
  }
};

TEST_F(SplashTest, CoversTheGameSceneUntilTheBarIsFullAndLeavesTheServicesBehind) {
  std::string events;
  SplashLoading::OnLoadingAction().Add([&] { events += "start "; });
  // The screen is read at the very moment of the event, so completion before the bar reads 100%
  // would be recorded as "early".
  SplashLoading::LoadCompletedAction().Add([&] { events += tester.Sees("100%") ? "end" : "early"; });
  runtime->Start();
  RunFor(1.5);
  EXPECT_TRUE(Scenes::IsLoaded(SplashLoading::GAME_SCENE));
  EXPECT_NEAR(FindInScene<SplashLoading>()->loadingImage->FillAmount(), 0.75, 0.01);
  EXPECT_FALSE(SplashLoading::IsLoadingCompleted());

  RunFor(1.7);
  EXPECT_EQ(events, "start end");
  EXPECT_FALSE(FindInScene<SplashLoading>(true));
  EXPECT_TRUE(DataMonitor::Instance() && AudioServer::IsInstanceValid());
  EXPECT_TRUE(Kivra::Extensions::InternetChecker::IsInstanceValid());
  EXPECT_TRUE(Privacy::ConsentManagementPlatform::IsShowConsentFormCompleted());
}

TEST_F(SplashTest, ImmersiveRevenueIsReportedOnceAfterAnEarlyOrALateFetch) {
  for (const bool online : {true, false}) {
    Restart();
    // The first round can fetch during the splash. The second starts offline and gets its
    // connection only after the splash, so its fetch comes late, within the six seconds.
    Device::Current().isInternetReachable = online;
    StartGame();
    Device::Current().isInternetReachable = true;
    RunFor(6);
    // The value counts millionths: 1'250'000 is reported as 1.25.
    NativeImmersiveController::Instance()->OnNativeImmersiveAdPaid({.Value = 1'250'000, .CurrencyCode = "EUR"});
  }
  const auto journal = Storage::ReadFile(Storage::DataDirectory() / Services::AttributionService::FILE_NAME);
  std::istringstream lines(journal.value_or(""));
  int reports = 0;
  for (std::string line; std::getline(lines, line);) reports += line.find(R"(1.25,"currency":"EUR")") != line.npos;
  // The journal holds both rounds, one line from each. A handler added twice would bring the count
  // above two.
  EXPECT_EQ(reports, 2);
}

TEST_F(SplashTest, HandsOverImmersiveUnitsOnlyWhenThereAreKeys) {
  for (const auto& [section, handedOver] : {std::pair{R"({"Units": []})", false},
                                            {R"({"Units": [{"Keys": []}]})", false},
                                            {R"({"Units": [{"Keys": ["unit"]}]})", true}}) {
    program.scenes = {{"SPL", MakeSplash}};
    Restart();
    Services::RemoteValueService::Current().scriptedValues["NativeImmersiveConfigSDK"] = section;
    runtime->Start();
    RunFor(2);
    EXPECT_EQ(NativeImmersiveController::Instance()->IsReady(), handedOver) << section;
    // The revenue handler is attached once in all three cases, even when no units are handed over.
    EXPECT_EQ(NativeImmersiveController::Instance()->OnNativeImmersiveAdPaid.Count(), 1);
  }
}

TEST_F(SplashTest, WithoutAGameSceneItStillFinishes) {
  const auto splash = StartAlone();
  RunFor(3.2);
  EXPECT_EQ(Logged("Scene index 1 cannot be loaded!"), 1);
  // With no scene to give way to, the splash hides its own object.
  EXPECT_FALSE(splash->GetObject()->IsActiveSelf());
}

TEST_F(SplashTest, TheRecordWaitCountsRealTimeWhileTheBarStands) {
  const auto splash = StartAlone();
  Time::SetScale(0);
  RunFor(29);
  EXPECT_EQ(Logged("SetupGame timeout!"), 0);
  RunFor(2);
  EXPECT_EQ(Logged("SetupGame timeout!"), 1);
  // The bar runs on game time, which stands at scale 0, while the wait for the records ends
  // between 29 and 31 real seconds.
  EXPECT_EQ(splash->txtLoading->Text(), "0%");
}

}  // namespace
}  // namespace Kettlemoor

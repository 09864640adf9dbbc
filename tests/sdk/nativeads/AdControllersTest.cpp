/*
 * Tests the banner and full-screen controllers and CompatAdsManager above the real Android
 * clients, with the fake library answering their loads. Most tests compare the recorded Java
 * calls, which reveal the order of ad ids, the waits between retries and whether a show happened.
 * Answers and failure events are collected in vectors, so a repeated or lost callback changes the
 * result. A controller needs its ids before a load, and time moves only when a test steps or runs
 * frames.
 */
#include "FakeAdLibrary.h"
#include "sdk/nativeads/controllers/NativeBannerController.h"
#include "sdk/nativeads/controllers/NativeFullscreenController.h"
#include "sdk/nativeads/controllers/NativeMultiIdBannerController.h"
#include "sdk/nativeads/legacy/CompatAdmobDemo.h"

namespace Kivra::Extensions::NativeAds {
namespace {

using Controllers::NativeFullscreenController;
using Controllers::NativeMultiIdBannerController;
using Mediation::NativeAds::Controllers::NativeBannerController;
using testing::ElementsAre;
using testing::IsEmpty;

class AdControllersTest : public NativeAdsTest {
 protected:
  std::vector<bool> answers;
  const Action<bool> answer = [this](bool shown) { answers.push_back(shown); };
};

// One load and three retries go through the ids in turn and wrap around to the first, with waits
// of 1, 3 and 5 seconds. The listener hears only of the fourth failure.
TEST_F(AdControllersTest, AFailureIsReportedOnceAfterTheLastRetry) {
  const auto controller = Spawn<NativeBannerController>();
  std::vector<std::string> failures;
  controller->OnNativeBannerLoadFailed.Add([&](const std::string& message) { failures.push_back(message); });
  controller->Load();
  // Loading without ids is logged and leaves nothing pending, since the Load after Init goes
  // through.
  EXPECT_EQ(Logged("AdUnitIds is not set"), 1);

  controller->Init({}, {"a", "b", "c"});
  controller->Load();
  EXPECT_THAT(FailEveryLoad(), ElementsAre("loadAd a", "loadAd b after 1", "loadAd c after 3", "loadAd a after 5"));
  EXPECT_THAT(failures, ElementsAre("no fill"));
}

TEST_F(AdControllersTest, ABannerRefreshesThroughItsIdsWithOneSetOfListeners) {
  const auto controller = Spawn<NativeBannerController>();
  // Keeping every delivered banner alive keeps its events alive too. Listeners left on an earlier
  // banner would then log a refresh twice, and the count of 2 below would be exceeded.
  std::vector<std::shared_ptr<NativeBanner>> kept;
  controller->OnNativeBannerLoaded.Add([&](const auto& banner) { kept.push_back(banner); });
  controller->Init({}, {"a", "b"});
  controller->RefreshRate = 1;
  // The show is asked for before the ad has filled, so "show True" comes only after the load is
  // answered.
  controller->Show(true);
  Ad().Fill();
  for (int i = 0; i < 2; ++i) {
    RunFor(1.1);
    Ad().Fill();
    Ad().Report("onRefresh", {"id"});
  }
  // With no ids left, two more seconds at a RefreshRate of 1 bring no third refresh.
  controller->SetAdUnitIds({});
  RunFor(2);
  EXPECT_THAT(Ad().calls, ElementsAre("loadAd a", "show True", "refreshAd b", "refreshAd a"));
  EXPECT_EQ(Logged("Ad Refreshed id"), 2);
}

// The first show closes and is answered true. The second fails and is answered false, and the
// close reported after that failure must not add a third answer.
TEST_F(AdControllersTest, AFullscreenShowIsAnsweredExactlyOnce) {
  const auto controller = Spawn<NativeFullscreenController>();
  controller->Init({"a"});
  controller->Load();
  Ad().Fill();
  controller->Show(answer);
  Ad().Report("onAdClosed");
  controller->Show(answer);
  Ad().Report("onAdFailedToShow");
  Ad().Report("onAdClosed");
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(AdControllersTest, ALoadThatCannotStartDoesNotBlockTheNext) {
  LeaveTheDevice();
  const auto fullscreen = Spawn<NativeFullscreenController>();
  const auto twoIds = Spawn<NativeMultiIdBannerController>();
  const auto compat = Spawn<CompatAdsManager>();
  fullscreen->Init({"a"});
  twoIds->Init({}, "a", "b");
  compat->SetNativeBannerIds({"a", "b"});
  compat->UseNativeBannerMultiIds(false, false);
  compat->SetFullScreenIds({"a"});
  // The second pass is the real check: a loading flag left set by the first failure would swallow
  // the second throw, log line or answer.
  for (int i = 0; i < 2; ++i) {
    EXPECT_THROW(fullscreen->Load(), NotImplementedError);
    compat->LoadNativeBanner(true);
    compat->ShowNativeFullScreen(answer);
  }
  EXPECT_EQ(Logged("NativeBannerDouble loading : a b bottom"), 2);
  EXPECT_THAT(answers, ElementsAre(false, false));

  twoIds->Load();
  // The empty second id makes the next Load log a message. That message can appear only if the
  // Load before it did not leave the controller marked as loading.
  twoIds->Init({}, "a", "");
  twoIds->Load();
  EXPECT_EQ(Logged("AdUnitId1 or AdUnitId2 is not set"), 1);
}

class CompatAdsTest : public AdControllersTest {
 protected:
  CompatAdsTest() {
    // `manager` is initialised before this body and after the base constructors, so the fake
    // library is already installed when it is spawned.
    manager->SetNativeBannerIds({"a", "b"});
    manager->SetFullScreenIds({"a", "b"});
    manager->SetNativeBannerTimeInterval(1);
    manager->OnNativeBannerLoadedFailed.Add([this](int count, bool, const std::string&) { counts.push_back(count); });
  }

  const Ref<CompatAdsManager> manager = Spawn<CompatAdsManager>();
  std::vector<int> counts;
};

// The high-floor id is tried once and its failure is counted as 0, so it uses up none of the four
// retries. Those go to the other id, and retry n waits 2n seconds: 2, 4, 6, 8.
TEST_F(CompatAdsTest, AHighFloorBannerFallsBackToAllPrices) {
  manager->UseHighFloorBanner();
  manager->LoadNativeBanner(true);
  EXPECT_THAT(FailEveryLoad(),
              ElementsAre("loadAd a", "loadAd b after 2", "loadAd b after 4", "loadAd b after 6", "loadAd b after 8"));
  EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3, 4));
}

// Both ids travel in each request. Counting starts at 1 here, and the fourth failure is the last,
// after waits of 2, 4 and 6 seconds.
TEST_F(CompatAdsTest, ATwoIdBannerIsTriedFourTimes) {
  manager->UseNativeBannerMultiIds(false, false);
  manager->LoadNativeBanner(true);
  EXPECT_THAT(FailEveryLoad(),
              ElementsAre("loadAds a b", "loadAds a b after 2", "loadAds a b after 4", "loadAds a b after 6"));
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4));
}

TEST_F(CompatAdsTest, FullscreenRetriesEndUnlessThereIsAHighFloor) {
  manager->LoadNativeFullscreen();
  EXPECT_THAT(FailEveryLoad(),
              ElementsAre("loadAd a", "loadAd a after 2", "loadAd a after 4", "loadAd a after 6", "loadAd a after 8"));

  manager->UseHighFloorFullscreen();
  manager->LoadNativeFullscreen();
  // With a high floor the retries do not end, so the limit of 8 is what stops the loop. The first
  // try uses the high-floor id, and the other seven use "a" at a steady 2 seconds.
  const auto tries = FailEveryLoad(8);
  EXPECT_EQ(tries.front(), "loadAd b");
  EXPECT_EQ(std::ranges::count(tries, "loadAd a after 2"), 7);
}

// Counted from the first fill, a refresh comes at about 1 second, the collapse at 1.5 and the next
// refresh at about 2.1. The refresh in between must not restart the collapse timer or show the
// banner again.
TEST_F(CompatAdsTest, AVisibleBannerSurvivesItsRefreshesAndCollapsesByItself) {
  manager->SetNativeBannerAutoCollapseTime(1.5f);
  manager->ShowNativeBanner(true);
  for (int i = 0; i < 2; ++i) {
    Ad().Fill();
    RunFor(1.1);
  }
  Ad().Fill();
  manager->SetNativeBannerIds({});
  RunFor(2);
  EXPECT_THAT(Ad().calls, ElementsAre("loadAd a", "show True", "refreshAd b", "setExpanded False", "refreshAd a"));
}

TEST_F(CompatAdsTest, ATwoIdBannerIsHiddenOnlyForAnotherPlatformAd) {
  manager->UseNativeBannerMultiIds(false, false);
  manager->ShowNativeBanner(false);
  // The reference is kept because Ad() will mean another object after the next load. The library
  // still owns this one.
  FakeJavaObject& first = Ad();
  first.Fill();
  // A refresh on the same object must leave it visible. It is hidden only when a different ad
  // object takes its place.
  RunFor(1.1);
  first.Fill();
  EXPECT_TRUE(first.visible);

  manager->LoadNativeBanner(false);
  Ad().Fill();
  EXPECT_FALSE(first.visible);
  EXPECT_TRUE(Ad().visible);
}

TEST_F(CompatAdsTest, HidingDropsAShowThatWaitsForARetry) {
  for (const bool twoIds : {false, true}) {
    manager->useDoubleAds = twoIds;
    // The callback fails the test if it ever runs, so the dropped show must not be reported
    // either.
    manager->ShowNativeBanner(false, [] { FAIL(); });
    Ad().Fail();
    manager->HideNativeBanner();
    // The first retry waits 2 seconds, so by now it has been made and can be filled. A remembered
    // show would put the banner on screen here.
    RunFor(2.1);
    Ad().Fill();
    EXPECT_FALSE(Ad().visible);
  }
}

TEST_F(CompatAdsTest, ShowsAskedDuringAPreloadShareOneShowingAndTheNextAdIsPrepared) {
  manager->LoadNativeFullscreen();
  manager->ShowNativeFullScreen(answer);
  manager->ShowNativeFullScreen(answer);
  Ad().Fill();
  // The fake keeps an ad available after it was shown, so the test marks it as used up. The
  // manager then has to prepare the next one when this one closes.
  Ad().available = false;
  Ad().Report("onAdClosed");
  EXPECT_THAT(Ad().TakeCalls(), ElementsAre("loadAd a", "show", "loadAd b"));

  manager->ShowNativeFullScreen(1500, answer);
  Ad().Fill();
  Ad().Report("onAdFailedToShow");
  EXPECT_THAT(Ad().calls, ElementsAre("loadAd a", "showDelay 1500", "loadAd b"));
  // Both waiting callers get true from the single showing, and the failed delayed show adds one
  // false.
  EXPECT_THAT(answers, ElementsAre(true, true, false));
}

// The failed load has already told the caller false. When the retry fills 2 seconds later, the ad
// is kept without a show, as the caller has moved on.
TEST_F(CompatAdsTest, AShowThatWasToldFalseIsNotMadeUpForByARetry) {
  manager->ShowNativeFullScreen(answer);
  Ad().Fail();
  RunFor(2.1);
  Ad().Fill();
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(Ad().calls, ElementsAre("loadAd a"));
}

TEST_F(CompatAdsTest, TheDemoLoadsATwoIdBannerExceptInTheEditor) {
  // The manager is handed over in the set-up callback, so that the demo works with the instance
  // the test observes.
  const auto startDemo = [&] { Spawn<CompatAdmobDemo>([&](auto& demo) { demo._compatAdsManager = manager; }); };
  Device::Current().isEditor = true;
  startDemo();
  manager->ShowNativeFullScreen(answer);
  EXPECT_THAT(library->ads, IsEmpty());

  Device::Current().isEditor = false;
  startDemo();
  EXPECT_THAT(Ad().calls, ElementsAre(testing::StartsWith("loadAds ")));
}

}  // namespace
}  // namespace Kivra::Extensions::NativeAds

/*
 * Runs the AdMob native full-screen and native banner units on a pretend Android device whose ad
 * library is a fake. A test adds units to the settings, calls Start, and then answers loads
 * through Ad(), the newest ad the library made. In the full-screen tests an interstitial is shown
 * and closed first, a native ad may follow it, and the outcome reaches `answers`. Settings have to
 * be changed before Start, and Ad() works only once an ad has been requested.
 */
#include "../nativeads/FakeAdLibrary.h"
#include "MediationTest.h"
#include "sdk/mediation-admob/AdmobFullscreenAdapters.h"

namespace Kivra::Mediation {
namespace {

using enum MediationType;
using Extensions::NativeAds::FakeAdLibrary;
using Extensions::NativeAds::FakeJavaObject;

// The native formats on a device, whose ad library the test answers by hand.
class NativeUnitsTest : public MediationTest {
 protected:
  NativeUnitsTest() {
    // The fake goes in before any test calls Start, so the ads requested there already land in
    // library->ads.
    JavaBridge::Install(library);
    Device::Current().platform = Platform::Android;
    networks.Adapters = {admob};
  }

  // With no ad yet, size() - 1 wraps to a huge index and at() throws instead of reading past the
  // end. The reference stays good when more ads are added, since the list holds pointers.
  FakeJavaObject& Ad() const { return *library->ads.at(library->ads.size() - 1); }

  BannerSettings& AddNativeBanner() {
    BannerSettings& unit = AddUnit(banners, admob, {"n"}, "native");
    unit.BannerType = BannerType::native_banner;
    unit.RefreshTime = 10;
    unit.LoadOnStart = false;
    return unit;
  }

  void StartWithFollowUp() {
    AddUnit(interstitials, admob, {"i"});
    AddUnit(nativeFull, admob, {"f"});
    Start();
    Ad().Fill();
    // Drops the calls made while loading, so that later expectations begin with the show itself.
    // Ad() is the native follow-up here; the interstitial is closed through CloseAdAfter instead.
    Ad().TakeCalls();
  }
  void ShowInterstitial() {
    InterstitialControl::I()->Show(Record(), "none", "", true, false);
    RunFor(1);
  }

  const std::shared_ptr<FakeAdLibrary> library = std::make_shared<FakeAdLibrary>();
};

// Both endings of the follow-up, closed and failed to show, must give one true answer, because the
// interstitial before it was shown. Until then there is no answer and the time scale stays 0.
TEST_F(NativeUnitsTest, AFollowUpKeepsTheGameWaitingUntilItClosesOrFails) {
  nativeFull.IntervalTime = 1;
  StartWithFollowUp();
  for (const bool fails : {false, true}) {
    ShowInterstitial();
    CloseAdAfter(1);
    EXPECT_THAT(Ad().calls, ElementsAre(testing::EndsWith(" 1000"), "startCountdown"));
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(Time::Scale(), 0);

    fails ? Ad().Fail("onAdFailedToShow") : Ad().Report("onAdClosed");
    Step();
    EXPECT_THAT(TakeAnswers(), ElementsAre(true));
    EXPECT_TRUE(IsGameRunning());
    // Two seconds outlast the IntervalTime of 1, and the new fill gives the second round an ad to
    // show.
    RunFor(2);
    Ad().Fill();
    Ad().TakeCalls();
  }
}

TEST_F(NativeUnitsTest, AFollowUpThatIsRefusedLeavesTheAnswerToTheInterstitial) {
  StartWithFollowUp();
  // Each obstacle is raised before the interstitial and lifted only after it has closed. The
  // follow-up is thus refused at the moment it would start, and the interstitial has to give the
  // answer itself.
  const std::function<void(bool)> obstacles[] = {
      [](bool on) { NativeFullscreenControl::I()->SetEnable(!on); },
      [&](bool on) { Ad().available = !on; },
  };
  for (const auto& obstruct : obstacles) {
    obstruct(true);
    ShowInterstitial();
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(Time::Scale(), 0);
    CloseAdAfter(1);
    obstruct(false);
    RunFor(2);
    EXPECT_THAT(TakeAnswers(), ElementsAre(true));
    EXPECT_TRUE(IsGameRunning());
  }
}

TEST_F(NativeUnitsTest, AnInterstitialThatFailsOnTheSpotIsNotFollowed) {
  StartWithFollowUp();
  InterstitialControl::I()->Show(Record());
  // No frame passes between Show and Destroy, so the interstitial never gets on screen. The answer
  // is false, and the loaded native ad receives no call at all.
  InterstitialControl::I()->Destroy("none");
  RunFor(1);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(Ad().calls, IsEmpty());
  EXPECT_TRUE(IsGameRunning());
}

// Two ads overlap before the follow-up begins. If the follow-up saved the paused state and
// restored it on closing, the game would stay stopped after the last ad.
TEST_F(NativeUnitsTest, AFollowUpDoesNotBringBackThePauseOfAnAdThatCameBetween) {
  AddUnit(appOpen, admob, {"o"}, "app_resume");
  StartWithFollowUp();
  InterstitialControl::I()->Show(Record());
  AppOpenControl::I()->Show("app_resume");  // The player returns to the app during the announcement.
  CloseAdAfter(1);
  Ad().Report("onAdClosed");
  Step();
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_TRUE(IsGameRunning());
}

TEST_F(NativeUnitsTest, ALoadedAdSurvivesASecondCreateAndADestroyedOneHasNoCountdown) {
  Start();
  const auto entry = std::make_shared<NativeFullScreenSettings>(AddUnit(nativeFull, admob, {"f"}));
  AdmobNativeFullscreenAdapter unit(entry, false, 0);
  unit.Load();
  Ad().Fill();
  // The leading true in `answers` shows that the ad filled before this second Create still counts
  // when Show runs.
  unit.Create();
  unit.Show(Record(), "", Record(), 0);
  unit.Destroy();
  unit.StartCountdown();
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_EQ(Logged("Start countdown"), 0);
}

TEST_F(NativeUnitsTest, FollowUpsKeepToTheirCountAndTheirWeekdays) {
  nativeFull.AfterInterstitialIntervalTime = 2;
  nativeFull.IntervalTime = 1;
  // Here 8 has to admit Sunday: the clock moves from Saturday 7 March to Sunday 8 March at i = 1,
  // the first round that is followed.
  nativeFull.ListDayOfWeekCanShow = {8};
  SimulateWallClock(DateTime::From(2026, 3, 7, 12));
  StartWithFollowUp();

  std::vector<bool> followed;
  for (int i = 0; i < 4; ++i) {
    if (i == 1) SimulateWallClock(DateTime::From(2026, 3, 8, 12));  // A Sunday.
    ShowInterstitial();
    CloseAdAfter(1);
    followed.push_back(NativeFullscreenControl::I()->IsShow());
    if (followed.back()) {
      Ad().Report("onAdImpression");
      Ad().Report("onAdClosed");
    }
    // Waiting longer than the IntervalTime of 1 leaves only the count and the weekday to decide.
    // With a count of 2, rounds 0 and 1 make the first pair and rounds 2 and 3 the second, so 1
    // and 3 are followed.
    RunFor(2);
    // Only a round that used up the ad needs a new fill.
    if (followed.back()) Ad().Fill();
  }
  EXPECT_THAT(followed, ElementsAre(false, true, false, true));
}

TEST_F(NativeUnitsTest, ANativeBannerThatNeverLoadsIsRetriedAndThenGivesWayToThePlainOne) {
  AddNativeBanner();
  AddUnit(banners, admob, {"plain"});
  Start();
  BannerControl::I()->Show("native");
  // Each attempt makes a new ad object, so the size equals the attempt number. The wait of 10.1
  // seconds is just over the RefreshTime of 10, and the plain banner may appear only after the
  // third failure.
  for (size_t attempt = 1; attempt <= 3; ++attempt) {
    ASSERT_EQ(library->ads.size(), attempt);
    EXPECT_FALSE(FindObject("AdBanner"));
    Ad().Fail();
    RunFor(10.1);
  }
  EXPECT_TRUE(FindObject("AdBanner"));
}

TEST_F(NativeUnitsTest, ANativeBannerRefreshesWhileShownCollapsesByItselfAndReportsEachEventOnce) {
  AddNativeBanner().IsCollapsible = true;
  Start();
  BannerControl::I()->Show("native", true);
  // One round lasts 10.1 seconds. The banner is expanded on filling, has collapsed by 5.1, and
  // asks for exactly one refresh by the end. TakeCalls in the middle removes the collapse from the
  // list.
  for (int i = 0; i < 3; ++i) {
    Ad().Fill();
    EXPECT_TRUE(Ad().visible && Ad().expanded);
    RunFor(5.1);
    EXPECT_FALSE(Ad().expanded);
    Ad().TakeCalls();
    RunFor(5);
    EXPECT_THAT(Ad().calls, ElementsAre(testing::StartsWith("refresh")));
  }
  // Three fills have happened by now, so listeners added anew at each fill would report this one
  // click several times.
  events.clear();
  Ad().Report("onAdClicked");
  EXPECT_THAT(events, ElementsAre("Click"));

  Ad().Fill();
  BannerControl::I()->Hide("native");
  Ad().TakeCalls();
  // Twice the RefreshTime passes, yet a hidden banner neither refreshes nor comes back with the ad
  // that was just filled.
  RunFor(20);
  EXPECT_FALSE(Ad().visible);
  EXPECT_THAT(Ad().calls, IsEmpty());
}

}  // namespace
}  // namespace Kivra::Mediation

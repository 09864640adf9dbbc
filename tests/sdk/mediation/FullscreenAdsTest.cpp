/*
 * Checks that a full-screen ad pauses the game, answers its caller and hands the game back,
 * whether it is watched, closed early, destroyed or never rendered. Tests show an ad through its
 * control, close it with CloseAdAfter, and compare the answers, events and payments that the
 * fixture collected. Scripts are read when a key is requested, so a changed script affects the
 * next load and not an ad that is already loaded. The last part drives the controls with seeded
 * random calls and failures and checks the same promises after each burst.
 */
#include <random>

#include "MediationTest.h"

namespace Kivra::Mediation {
namespace {

using enum MediationType;

using FullscreenAdsTest = EitherNetworkTest;
INSTANTIATE_TEST_SUITE_P(Networks, FullscreenAdsTest, BOTH_NETWORKS, NetworkName);

// The ad is open for about 3.1 seconds before it closes, which earns the reward; in the next test
// 2.9 seconds do not. Closing it also restarts the interstitial interval, although no interstitial
// was shown.
TEST_P(FullscreenAdsTest, AWatchedRewardedAdPausesTheGamePaysAndHoldsBackInterstitials) {
  AddUnit(rewarded, GetParam(), {"r"});
  AddUnit(interstitials, GetParam(), {"i"}).LoadOnStart = false;
  scripts["r"].revenue = 0.025;
  Start();

  RewardControl::I()->Show(Record(), "none", "shop");
  RunFor(1);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Engine::Audio::ListenerVolume(), 0);
  EXPECT_TRUE(Input::AreKeysMuted());
  EXPECT_THAT(answers, IsEmpty());

  CloseAdAfter(2.1);
  EXPECT_TRUE(IsGameRunning());
  EXPECT_FALSE(InterstitialControl::I()->IsIntervalReady("none"));
  // This second request comes before the rewarded interval is over, so it is refused with false at
  // once and leaves no event.
  RewardControl::I()->Show(Record());
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_EQ(Logged("[Kivra] RewardControl: none is not interval ready"), 1);
  EXPECT_THAT(paid, ElementsAre(IsAdmob() ? "admob rewarded 0.025 USD from 'HouseAdapter' at ''"
                                          : "ironSource rewarded 0.025 USD from 'house' at 'shop'"));
  // The next load begins only after the close, and this gives it time to finish and add the last
  // two events.
  RunFor(1.1);
  EXPECT_THAT(events,
              ElementsAre("RequestLoad", "Loaded", "RequestShow", "ShowSuccess", "Close", "RequestLoad", "Loaded"));
}

TEST_P(FullscreenAdsTest, ARewardedAdThatEndsBadlyAnswersFalseOnceAndGivesTheGameBack) {
  AddUnit(rewarded, GetParam(), {"r"});
  Start();
  // In turn: the ad is closed before the reward is earned, destroyed while it is up, and unable to
  // render. The third ending has no ad to close, so it only checks the log.
  const std::function<void()> endings[] = {
      [&] { CloseAdAfter(2.9); },
      [&] { RewardControl::I()->Destroy("none"); },
      [&] { EXPECT_EQ(Logged("Failed to show ad: The ad failed to render - r"), 1); },
  };
  for (const auto& end : endings) {
    RewardControl::I()->Show(Record());
    Step(2);
    end();
    EXPECT_TRUE(IsGameRunning());
    // The script is taken at load time, so it must be set before the Load below. Setting it after
    // the second ending makes the ad of the third round the one that fails, and the round after
    // that loads a good one again.
    scripts["r"].failsToShow = &end == &endings[1];
    RewardControl::I()->Load();
    RunFor(2);
    EXPECT_THAT(TakeAnswers(), ElementsAre(false));
    EXPECT_TRUE(RewardControl::I()->IsLoaded("none"));
  }
}

// The first caller must still get its reward. The second is refused without turning the sound back
// on, and removing the group does not cut off the answer of the ad that is up.
TEST_P(FullscreenAdsTest, ARequestALoadOrARemovalDuringAnAdDoesNotDisturbIt) {
  AddUnit(rewarded, GetParam(), {"r"});
  Start();
  RewardControl::I()->Show(Record());
  RunFor(0.5);
  RewardControl::I()->Load();
  RunFor(0.5);
  RewardControl::I()->Show(Record());
  EXPECT_THAT(TakeAnswers(), ElementsAre(false));
  EXPECT_EQ(Engine::Audio::ListenerVolume(), 0);
  RewardControl::I()->Remove("none");
  CloseAdAfter(3);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_TRUE(IsGameRunning());
}

TEST_P(FullscreenAdsTest, AnInterstitialIsAnnouncedAndKeepsTheLongestIntervalOfItsGroup) {
  // The group takes the longest interval of its units, so 30 seconds hold for both: the request
  // after 29.8 is refused, and at 30.1 the group is ready.
  AddUnit(interstitials, GetParam(), {"a"}).TimeInterval = 30;
  AddUnit(interstitials, GetParam(), {"b"});
  Start();
  InterstitialControl* control = InterstitialControl::I();

  control->Show(Record());
  RunFor(0.4);
  // The overlay comes up before the ad itself, and a request made in that gap is refused, so its
  // false is recorded before the first caller's true.
  EXPECT_TRUE(IsOverlayUp() && !AdScreen::Current());
  control->Show(Record());
  CloseAdAfter(1);
  EXPECT_THAT(TakeAnswers(), ElementsAre(false, true));
  EXPECT_TRUE(IsGameRunning());

  RunFor(29.8);
  control->Show(Record());
  EXPECT_THAT(TakeAnswers(), ElementsAre(false));
  RunFor(0.3);
  EXPECT_TRUE(control->IsIntervalReady("none"));

  control->SetIntervalTime("none");
  // With both flags false the overlay is left out, and the ad shows even right after
  // SetIntervalTime.
  control->Show(Record(), "none", "", false, false);
  EXPECT_FALSE(IsOverlayUp());
  CloseAdAfter(1);
  EXPECT_THAT(answers, ElementsAre(true));
  control->SkipTimeInterval("none");
  EXPECT_TRUE(control->IsIntervalReady("none"));
}

// Each script applies to the ad loaded after the current one. The first round shows the plain ad
// from Start, the second the one without an impression, the third the one that fails to show,
// hence true, false, false. The last, empty script is only loaded.
TEST_P(FullscreenAdsTest, AnInterstitialWithoutAnImpressionFailsEvenAfterAGoodOne) {
  AddUnit(interstitials, GetParam(), {"i"});
  Start();
  for (const AdScript& next :
       {AdScript{.skipsImpression = true, .closesAfter = 1}, AdScript{.failsToShow = true}, AdScript{}}) {
    scripts["i"] = next;
    InterstitialControl::I()->Show(Record(), "none", "", true, false);
    RunFor(2);
    // An ad that failed to show or that closed itself leaves no screen to close.
    if (AdScreen::Current()) CloseAdAfter(0);
    RunFor(1.1);
    EXPECT_TRUE(IsGameRunning());
  }
  EXPECT_THAT(answers, ElementsAre(true, false, false));
}

// Load begins with the unit added last, "dry". Its first retry comes between 1.9 and 5.9 seconds
// after the start, and its third failure hands over to "spare".
TEST_P(FullscreenAdsTest, FailedLoadsBackOffAndThenHandOverToTheNextUnit) {
  AddUnit(rewarded, GetParam(), {"spare"}).LoadOnStart = false;
  AddUnit(rewarded, GetParam(), {"dry"}).LoadOnStart = false;
  scripts["dry"].noFill = true;
  Start();

  RewardControl::I()->Load();
  RunFor(1.9);
  EXPECT_THAT(requested, ElementsAre("dry"));
  RunFor(4);
  EXPECT_THAT(requested, ElementsAre("dry", "dry"));
  RunFor(30);
  EXPECT_THAT(TakeRequests(), ElementsAre("dry", "dry", "dry", "spare"));
  // The request for "spare" goes out from within the third failure, before that failure is
  // reported, so two RequestLoad entries stand together. The final LoadFailed has no number
  // because its retry count is 0 again.
  EXPECT_THAT(events, ElementsAre("RequestLoad", "LoadFailed1", "RequestLoad", "LoadFailed2", "RequestLoad",
                                  "RequestLoad", "LoadFailed", "Loaded"));

  // The walk stops at an idle unit, and passes over one that is waiting to retry.
  RewardControl::I()->Show(Record());
  // "dry" is idle after giving up, so Show stops there, asks it for a new ad and answers false
  // although "spare" is loaded. Once that load has failed, "dry" is waiting to retry and the
  // second Show reaches "spare".
  EXPECT_THAT(requested, ElementsAre("dry"));
  Step(2);
  RewardControl::I()->Show(Record());
  CloseAdAfter(3);
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_P(FullscreenAdsTest, AWaterfallThatGaveUpOnAllItsKeysCanLoadAgain) {
  rewarded.WayToLoadAds = EWayToLoadAds::Waterfall;
  rewarded.RetryCount = 1;
  // A unit has three slots, so the fourth key is never requested.
  AddUnit(rewarded, GetParam(), {"a", "b", "c", "beyond the slots"});
  scriptFor = [](const std::string&) { return AdScript{.noFill = true}; };
  Start();
  EXPECT_THAT(TakeRequests(), ElementsAre("a", "b", "c"));
  EXPECT_GE(Logged("Failed to load ad: Load next key"), 2);

  // The networks call scriptFor anew for each request, so replacing it after Start takes effect
  // from the next load.
  scriptFor = [](const std::string&) { return AdScript{}; };
  RewardControl::I()->Load();
  Step(2);
  EXPECT_TRUE(RewardControl::I()->IsLoaded("none"));
}

TEST_P(FullscreenAdsTest, LoadedSlotsAreUsedUpBeforeTheNextLoadAndLevelPlayTakesTheBestPayingFirst) {
  AddUnit(interstitials, GetParam(), {"low", "high"});
  scripts["low"].revenue = 0.001;
  scripts["high"].revenue = 0.003;
  Start();
  TakeRequests();
  // Both keys are loaded at the start, and two shows use them up without a new request in between.
  // AdMob shows them in the order listed, so the 0.003 ad pays second there and first on
  // LevelPlay.
  for (int i = 0; i < 2; ++i) {
    RunFor(2);
    InterstitialControl::I()->Show({}, "none", "", false, false);
    CloseAdAfter(1);
  }
  EXPECT_THAT(requested, IsEmpty());
  // An assertion rather than an expectation, because the next line indexes the list.
  ASSERT_EQ(paid.size(), 2u);
  EXPECT_THAT(paid[IsAdmob() ? 1 : 0], testing::HasSubstr("interstitial 0.003"));
}

TEST_F(MediationTest, AMediatedLoadInvitesTheBiddingGroupWhichShowsInItsPlaceOnceItHasWon) {
  networks.IsEnableCostCenterS2sBidding = true;
  AddUnit(rewarded, ironSource, {"plain"});
  AddUnit(rewarded, admob, {"bid"}, "none_costcenter").LoadOnStart = false;
  scripts["plain"].revenue = 0.002;
  Start();
  // The bidding unit does not load on start; the request for "bid" comes from the mediated load.
  EXPECT_THAT(requested, ElementsAre("plain", "bid"));
  EXPECT_EQ(RewardControl::I()->DemandWinner, "mediation");
  EXPECT_EQ(RewardControl::I()->GetRevenue("none"), 0.002);

  // The outcome of the bidding is set by hand, which is enough for Show to take the AdMob unit in
  // place of the loaded one.
  RewardControl::I()->DemandWinner = AdDemand::s2s;
  RewardControl::I()->Show(Record());
  CloseAdAfter(3);
  EXPECT_THAT(paid, ElementsAre(testing::StartsWith("admob")));
  // The interval is charged to the group that was asked for, not to the bidding group that
  // supplied the ad.
  EXPECT_FALSE(RewardControl::I()->IsIntervalReady("none"));
  EXPECT_TRUE(RewardControl::I()->IsIntervalReady("none_costcenter"));
}

TEST_F(MediationTest, SwitchedOffFormatsAndUnknownGroupsAreRefusedAtOnce) {
  AddUnit(interstitials, admob, {"i"});
  AddUnit(appOpen, admob, {"o"}, "app_resume");
  interstitials.CanShow = appOpen.UseAppResume = false;
  Start();
  InterstitialControl::I()->Show(Record());
  AppOpenControl::I()->Show("app_resume", Record());
  AppOpenControl::I()->Show("app_open", Record());
  RewardControl::I()->Show(Record(), "unknown");
  // No time passes after the calls, so all four were answered before they returned.
  EXPECT_THAT(answers, ElementsAre(false, false, false, false));

  // These calls on a group that does not exist must simply do nothing.
  RewardControl::I()->SetIntervalTime("unknown");
  InterstitialControl::I()->SkipTimeInterval("unknown");
  EXPECT_EQ(InterstitialControl::I()->GetAdStatus("unknown"), nullptr);
}

TEST_F(MediationTest, AnAppOpenAdKeepsItsIntervalAndNeverInterruptsAnotherAd) {
  AddUnit(rewarded, admob, {"r"});
  AddUnit(appOpen, admob, {"o"}, "app_resume");
  Start();
  RewardControl::I()->Show("none", "");
  AppOpenControl::I()->Show("app_resume", Record());
  CloseAdAfter(1);
  // A request made over another ad gets no answer at all, not even false. The rewarded Show passed
  // no callback, so nothing else could have filled the list.
  EXPECT_THAT(answers, IsEmpty());

  AppOpenControl::I()->Show("app_resume", Record());
  CloseAdAfter(1);
  RunFor(19);
  AppOpenControl::I()->Show("app_resume", Record());
  // Nineteen seconds after the close the interval still holds, and this refusal is answered with
  // false.
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_TRUE(IsGameRunning());
}

// Makes random calls and random ads from one seeded generator and counts the answers to each
// request. A given seed repeats the same draws, so a failing run can be repeated by its parameter.
class RandomFailuresTest : public MediationTest, public testing::WithParamInterface<int> {
 protected:
  int Below(int limit) { return static_cast<int>(random() % limit); }

  AdScript RandomScript() {
    // Half of the loads have no delay, and the others take 0 to 2.9 seconds: 1 * 29 / 10 = 2.9.
    // The remaining ranges are one load in four without an ad, revenue up to 0.004, and closing
    // after up to 4.9 seconds.
    return {.loadDelay = Below(2) * Below(30) / 10.0f,
            .noFill = Below(4) == 0,
            .failsToShow = Below(6) == 0,
            .skipsImpression = Below(8) == 0,
            .revenue = Below(5) / 1000.0,
            .closesAfter = Below(50) / 10.0f};
  }

  Action<bool> Expect() {
    answerCounts.push_back(0);
    // The counter is captured by index, not by reference, because later calls grow the vector and
    // may move its elements while an answer is still pending.
    return [this, index = answerCounts.size() - 1](bool isSuccess) {
      ++answerCounts[index];
      successes += isSuccess;
      if (Below(6) == 0 && !isWindingDown) Act();  // Callers do ask again from inside an answer.
    };
  }

  void Act() {
    // Of 20 values, 0 to 7 ask for a rewarded ad, 8 to 14 for an interstitial, and 19 does
    // nothing.
    const int action = Below(20);
    if (action < 8) return RewardControl::I()->Show(Expect());
    if (action < 15) return InterstitialControl::I()->Show(Expect(), "none", "", Below(2), Below(2));
    // No Expect here, since an app open request made over another ad is not answered and its count
    // would stay 0.
    if (action == 15) return AppOpenControl::I()->Show("app_resume");
    if (action == 16) return Below(2) ? RewardControl::I()->Load() : InterstitialControl::I()->Load();
    if (action == 17) return RewardControl::I()->Destroy("none");
    if (action == 18) return InterstitialControl::I()->Destroy("none");
  }

  std::mt19937 random{static_cast<unsigned>(GetParam())};
  std::vector<int> answerCounts;
  int successes = 0;
  bool isWindingDown = false;
};
INSTANTIATE_TEST_SUITE_P(Seeds, RandomFailuresTest, testing::Range(0, 8));

TEST_P(RandomFailuresTest, EveryRequestIsAnsweredOnceAndTheGameAlwaysComesBack) {
  for (FullscreenSection* section : std::initializer_list<FullscreenSection*>{&rewarded, &interstitials}) {
    // Eight seeds over four load modes run each mode twice, once with AdMob holding the single key
    // and once with LevelPlay.
    section->WayToLoadAds = static_cast<EWayToLoadAds>(GetParam() % 4);
    section->RetryCount = 1 + Below(3);
    AddUnit(*section, GetParam() < 4 ? admob : ironSource, {"a"}).TimeInterval = 2;
    AddUnit(*section, GetParam() < 4 ? ironSource : admob, {"b", "c"}).TimeInterval = 2;
  }
  AddUnit(appOpen, admob, {"o"}, "app_resume");
  scriptFor = [this](const std::string&) { return RandomScript(); };
  Start();

  for (int burst = 0; burst < 60; ++burst) {
    isWindingDown = false;
    // One to six actions per burst, half of them followed by at most two steps, so that calls also
    // land in the middle of a load or a show.
    for (int i = Below(6); i >= 0; --i) {
      Act();
      Step(Below(2) ? Below(3) : Below(120));
    }
    isWindingDown = true;
    // Six seconds exceed the longest load delay, 2.9, and the longest closing time, 4.9. With
    // isWindingDown set, answers no longer start new requests.
    RunFor(6);
    // Counts from earlier bursts stay in the vector, so a late second answer to an old request is
    // caught here too.
    ASSERT_THAT(answerCounts, testing::Each(1)) << "burst " << burst;
    ASSERT_TRUE(IsGameRunning()) << "burst " << burst;
  }
  // Guards against a run in which every request was refused and the checks above proved nothing.
  EXPECT_GE(successes, 10);
  EXPECT_THAT(events, testing::Contains("ShowFailed"));
}

}  // namespace
}  // namespace Kivra::Mediation

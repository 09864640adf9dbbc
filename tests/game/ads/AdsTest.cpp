/*
 * Plays rewarded, interstitial, resume and banner ads through the running game, tapping the
 * buttons that a player would tap. The controls report each result to a callback that appends it
 * to one list, so the order of the answers tells which ad gave which. Time is moved by frames, by
 * waiting and by a jump of the simulated wall clock, since the pauses between ads are too long to
 * play through.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "game/support/GameTest.h"
#include "sdk/mediation/controls/BannerControl.h"
#include "sdk/mediation/controls/InterstitialControl.h"
#include "sdk/mediation/controls/RewardControl.h"
#include "services/ads/house/AdScreen.h"
#include "support/JsonLines.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {
namespace {

using namespace Kivra::Mediation;
using testing::ElementsAre;

// The whole program with its shipped ad settings, played through the screen.
class AdsTest : public GameTest {
 protected:
  AdsTest() { StartGame(); }

  // The callback keeps a pointer to the fixture and may be called long after Show has returned.
  Action<bool> Record() {
    return [this](bool result) { answers.push_back(result); };
  }
  void CloseAd(const char* button = "AdClose") {
    tester.Tap(button);
    Step(2);
  }

  std::vector<bool> answers;
};

TEST_F(AdsTest, ARewardedAdPaysOnlyWhenWatchedToItsEndAndItsRevenueIsTracked) {
  RewardControl::I()->Show(Record());
  tester.WaitForText("Reward in 2");
  // Closed while the countdown still runs, so the first answer is false.
  CloseAd();
  RewardControl::I()->Show(Record());  // The second network steps in while the first reloads.
  tester.WaitForText("Reward earned!");
  CloseAd("AdCollect");

  EXPECT_THAT(answers, ElementsAre(false, true));
  // The ads must leave the game at its normal speed and audible again.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Engine::Audio::ListenerVolume(), 1);
  // Each network has shown one ad and must report its revenue once, even for the one that was
  // closed too early to pay.
  for (const std::string network : {"admob", "ironSource"}) {
    const auto isRevenue = testing::AllOf(testing::StartsWith(R"(ad_impression {"ad_platform":")" + network),
                                          testing::HasSubstr(R"("rewarded","currency":"USD","value":0.004)"));
    EXPECT_THAT(TrackedEvents(), testing::Contains(isRevenue).Times(1));
  }
}

TEST_F(AdsTest, InterstitialsComeAtMostEveryFiveMinutes) {
  RunFor(2);
  InterstitialControl::I()->Show(Record());
  RunFor(1);
  EXPECT_TRUE(AdScreen::Current());
  EXPECT_FALSE(tester.CanTap("AdClose"));
  CloseAd();
  tester.Wait(5);
  // With the 5 seconds just waited this makes about 295 of the 300, so the next request is
  // refused. The 6 seconds after it bring the sum to about 301, and the third one is shown.
  SimulateWallClock(DateTime::UtcNow().AddSeconds(290));
  InterstitialControl::I()->Show(Record());
  tester.Wait(6);
  InterstitialControl::I()->Show(Record());
  CloseAd();
  EXPECT_THAT(answers, ElementsAre(true, false, true));
}

TEST_F(AdsTest, TheResumeAdFollowsAReturnFromTheBackgroundAndThenRests) {
  RunFor(2);
  const auto comesAfter = [&](const std::function<void()>& leave) {
    leave();
    tester.SetFocused(true);
    Step(3);
    return static_cast<bool>(AdScreen::Current());
  };
  // Losing the focus does not count as leaving the game; being minimized does.
  EXPECT_FALSE(comesAfter([&] { tester.SetFocused(false); }));
  EXPECT_TRUE(comesAfter([&] { tester.Minimize(); }));
  CloseAd();
  RunFor(2);
  // The last ad was closed about two seconds ago, so this return gets none.
  EXPECT_FALSE(comesAfter([&] { tester.Minimize(); }));
}

TEST_F(AdsTest, BothBannersShowInsideTheStripThatTheScreensKeepFree) {
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObject("NativeBanner")); }));  // The game asks for it itself.
  for (const auto& [group, view] : {std::pair("native", "NativeBanner"), std::pair("none", "AdBanner")}) {
    BannerControl::I()->HideAll();
    BannerControl::I()->Show(group);
    Step(3);
    const Rect card = FindObject(view)->GetInChildren<Image>()->GetRect()->ScreenRect();
    EXPECT_GE(card.min.y, 0) << group;
    // The height of the strip is in canvas units and the card's rectangle in screen pixels, hence
    // the scale factor.
    EXPECT_LE(card.max.y, Theme::BANNER_HEIGHT * FindObject(view)->Get<Canvas>()->ScaleFactor()) << group;
  }
}

}  // namespace
}  // namespace Kettlemoor

/*
 * Exercises banners on the local networks: where they appear, how they refresh, how a failing unit
 * gives way to the next, and how a bidding unit competes with a loaded banner. Most tests run once
 * per network, and the expectations branch where AdMob and LevelPlay differ. BannerRect reads the
 * result from the scene, while the fixture's lists of requests and payments show what happened
 * behind it.
 */
#include "MediationTest.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "sdk/mediation-levelplay/IronSourceBannerAdapters.h"

namespace Kivra::Mediation {
namespace {

using enum MediationType;

// Where the one visible banner is, in pixels.
std::optional<Rect> BannerRect() {
  // Empty means that no banner is on screen. The position checks call value() on the result, so
  // they also fail when the banner is missing.
  const Ref<SceneObject> view = FindObject("AdBanner");
  return view ? std::optional(view->Children().at(0)->Get<RectTransform>()->ScreenRect()) : std::nullopt;
}

using BannerAdsTest = EitherNetworkTest;
INSTANTIATE_TEST_SUITE_P(Networks, BannerAdsTest, BOTH_NETWORKS, NetworkName);

TEST_P(BannerAdsTest, ABannerStaysHiddenUntilAskedForAndThenGoesWhereItIsTold) {
  AddUnit(banners, GetParam(), {"b"});
  Start();
  BannerControl* control = BannerControl::I();
  EXPECT_TRUE(control->IsLoaded("none"));
  // Loading alone must not put anything on screen.
  EXPECT_FALSE(BannerRect());

  control->Show();
  Step(2);
  // Pixels count up from the bottom edge, so a bottom banner has its upper side at 80 or less, and
  // a top one has its lower side at Height - 80 or more.
  EXPECT_LE(BannerRect().value().max.y, 80);
  // A Hide that names a position affects only a banner at that position, so this one leaves the
  // bottom banner alone.
  control->Hide(AdPositionSDK::Top);
  EXPECT_TRUE(BannerRect());
  control->Hide(AdPositionSDK::Bottom);
  EXPECT_FALSE(BannerRect());
  // IsShowing stays true after a Hide by position, so it does not tell whether the banner can be
  // seen.
  EXPECT_TRUE(control->IsShowing("none"));

  control->Show("none", false, AdPositionSDK::Top);
  Step(3);
  EXPECT_GE(BannerRect().value().min.y, Screen::Height() - 80);
  EXPECT_EQ(requested.size(), IsAdmob() ? 1u : 2u);  // Only AdMob can move its view.
  // A position on the side ends up at the bottom edge on both networks.
  control->Show("none", false, AdPositionSDK::CenterLeft);
  Step(3);
  EXPECT_LE(BannerRect().value().max.y, 80);
}

TEST_P(BannerAdsTest, TheRefreshRunsOnRealTimeAndEndsWithAHide) {
  BannerSettings& unit = AddUnit(banners, GetParam(), {"b"});
  unit.ManualRefresh = true;
  unit.RefreshTime = 5;
  // With no load on start, the first request comes from Show, which makes the refreshes easy to
  // count.
  unit.LoadOnStart = false;
  Start();
  BannerControl::I()->Show();
  Time::SetScale(0);
  RunFor(11);
  // Requests fall at about 0, 5 and 10 seconds, which makes three in eleven seconds even though
  // the time scale is 0. Each one also pays once.
  EXPECT_EQ(TakeRequests().size(), 3u);
  EXPECT_THAT(paid, testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr(" banner 0.004 USD"))));

  BannerControl::I()->HideAll();
  RunFor(11);
  EXPECT_THAT(requested, IsEmpty());
}

// The failing unit is tried three times, at about 0, 1 and 2 seconds, and the third failure moves
// the group on to the other unit within the 2.5 seconds. The later refreshes stay with that unit
// instead of going back.
TEST_P(BannerAdsTest, AUnitThatKeepsFailingHandsOverToTheNextOfItsGroup) {
  for (const char* key : {"a", "b"}) {
    BannerSettings& unit = AddUnit(banners, GetParam(), {key});
    unit.ManualRefresh = true;
    unit.RefreshTime = 1;
    unit.LoadOnStart = false;
  }
  // AdMob begins with the unit listed first and LevelPlay with the one listed last, so the failing
  // key has to be chosen per network.
  const std::string first = IsAdmob() ? "a" : "b", second = IsAdmob() ? "b" : "a";
  scripts[first].noFill = true;
  Start();
  BannerControl::I()->Show();
  RunFor(2.5);
  EXPECT_THAT(TakeRequests(), ElementsAre(first, first, first, second));
  EXPECT_TRUE(BannerRect());
  RunFor(3);
  EXPECT_THAT(requested, testing::Each(second));
}

TEST_F(MediationTest, ACollapsibleBannerNamesItsEdgeAndARectangleReportsItsOddSize) {
  BannerSettings& collapsible = AddUnit(banners, admob, {"c"});
  collapsible.IsCollapsible = true;
  collapsible.Position = AdPositionSDK::Top;
  AddUnit(banners, admob, {"unsupported"}, "mrec").BannerType = BannerType::mrec;
  BannerSettings& rectangle = AddUnit(banners, ironSource, {"m"}, "mrec");
  rectangle.BannerType = BannerType::mrec;
  rectangle.LoadOnStart = false;
  Start();
  // The AdMob mrec unit is never requested, so the last request is still that of the collapsible
  // banner.
  EXPECT_EQ(MobileAds::Current().lastRequest.Extras["collapsible"], "top");

  Vec2 size{0};
  BannerControl::OnBannerShow().Add([&](const std::string&, Vec2 shown, AdPositionSDK) { size = shown; });
  BannerControl::I()->Show("mrec");
  Step(3);
  // The listener receives the size that the network reports for the rectangle, 330 by 250.
  EXPECT_EQ(size, Vec2(330, 250));
  EXPECT_THAT(requested, ElementsAre("c", "m"));
  EXPECT_THAT(paid,
              ElementsAre("admob collapsible 0.004 USD from '' at ''", "ironSource mrec 0.004 USD from 'house' at ''"));

  LevelPlay::Current().supply.script = {};
  RunFor(LevelPlay::Current().bannerRefreshSeconds);
  // Two payments came before; the third arrives within LevelPlay's own refresh interval, without
  // another call from the test.
  EXPECT_EQ(paid.size(), 3u);
  EXPECT_EQ(BannerControl::I()->GetRevenue("mrec"), 0);
}

// On this 900 by 1200 screen the height grows from 50 to 90 when adjusting is on. Adaptive wins
// over adjusting: with both on, the size is ADAPTIVE_SIZE. BannerSize is read after Create.
TEST_F(MediationTest, ALevelPlayBannerGrowsOnATabletUnlessItIsAdaptiveOrToldNotTo) {
  Screen::Current().size = {900, 1200};
  Start();
  const auto sizeWith = [](bool adjusts, bool adapts) {
    const auto entry = std::make_shared<BannerSettings>();
    entry->Keys = {"b"};
    entry->IsAdjustSizeForTablet = adjusts;
    entry->IsAdaptive = adapts;
    IronSourceBannerAdapter unit(entry, false, 0);
    unit.Create();
    return unit.BannerSize;
  };
  EXPECT_EQ(sizeWith(true, false), Vec2(320, 90));
  EXPECT_EQ(sizeWith(false, false), Vec2(320, 50));
  EXPECT_EQ(sizeWith(true, true), Vec2(LocalBanner::ADAPTIVE_SIZE));
}

// A server-to-server unit, whose bids the test decides.
class Bidder : public BannerAdapterBase {
 public:
  // The entry is copied into the adapter's own settings, so the bidder does not depend on the
  // section's list staying as it is.
  explicit Bidder(const BannerSettings& entry)
      : BannerAdapterBase({"Bidder", costcenter_s2sbidding}, std::make_shared<BannerSettings>(entry), false, 0) {}

  void Win() { OnCallbackRequestSuccess(0, "source"); }
  void Lose() { OnCallbackRequestFailed("Below the floor", 0); }
  void Show(bool, AdPositionSDK, int, int) override { OnCallbackShowRequest(); }
  void Hide() override { OnCallbackClosed(); }

 private:
  // No view is ever made, so in the test below BannerRect tells whether the LevelPlay banner is
  // up, and IsShowed tells the same of the bidder.
  void CreateBannerView(const BannerViewOptions&) override {}
  void LoadInternal() override { OnCallbackLoadRequest(); }
  void DestroyBannerView() override {}
};

TEST_F(MediationTest, ABidAgainstTheLoadedBannersFloorTakesItsPlaceOnlyWhileItHasWon) {
  networks.IsEnableCostCenterS2sBidding = true;
  AddUnit(banners, ironSource, {"b"}).LoadOnStart = false;
  scripts["b"].revenue = 0.0015;
  Start();
  BannerControl* control = BannerControl::I();
  // The sections were served in Start, so this entry reaches nothing but the bidder, which must be
  // added to the control by hand and have its network reported as initialized.
  const auto bidder = std::make_shared<Bidder>(AddUnit(banners, costcenter_s2sbidding, {"bid"}, "none_costcenter"));
  control->Add("none_costcenter", bidder);
  AdManager::I()->MediationAdapterInitializeDone(costcenter_s2sbidding, true);

  control->Show();
  Step(3);
  // The floor is the loaded banner's revenue per thousand impressions: 0.0015 * 1000 = 1.5.
  EXPECT_DOUBLE_EQ(bidder->FloorValue(), 1.5);
  EXPECT_TRUE(bidder->IsRequestingLoad());
  bidder->Lose();
  // After a lost bid the loaded banner keeps its place; only the win further down swaps the two.
  control->Show();
  EXPECT_TRUE(BannerRect() && !bidder->IsShowed());

  bidder->Win();
  control->Show();
  EXPECT_TRUE(!BannerRect() && bidder->IsShowed());

  control->HideAll();
  EXPECT_EQ(control->DemandWinner, "mediation");
  control->Show();
  // HideAll gave the place back to mediation, and the earlier win is used up: the bidder no longer
  // counts as loaded and would have to win again.
  EXPECT_TRUE(BannerRect() && !bidder->IsLoadSuccess());
}

}  // namespace
}  // namespace Kivra::Mediation

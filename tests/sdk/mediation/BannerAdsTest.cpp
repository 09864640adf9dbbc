#include "MediationTest.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Kivra::Mediation {
namespace {

using enum MediationType;

// Where the one visible banner is, in pixels.
std::optional<Rect> BannerRect() {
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
  EXPECT_FALSE(BannerRect());

  control->Show();
  Step(2);
  EXPECT_LE(BannerRect().value().max.y, 80);
  control->Hide(AdPositionSDK::Top);
  EXPECT_TRUE(BannerRect());
  control->Hide(AdPositionSDK::Bottom);
  EXPECT_FALSE(BannerRect());
  EXPECT_TRUE(control->IsShowing("none"));

  control->Show("none", false, AdPositionSDK::Top);
  Step(3);
  EXPECT_GE(BannerRect().value().min.y, Screen::Height() - 80);
  EXPECT_EQ(requested.size(), IsAdmob() ? 1u : 2u);  // Only AdMob can move its view.
  control->Show("none", false, AdPositionSDK::CenterLeft);
  Step(3);
  EXPECT_LE(BannerRect().value().max.y, 80);
}

TEST_P(BannerAdsTest, TheRefreshRunsOnRealTimeAndEndsWithAHide) {
  BannerSettings& unit = AddUnit(banners, GetParam(), {"b"});
  unit.ManualRefresh = true;
  unit.RefreshTime = 5;
  unit.LoadOnStart = false;
  Start();
  BannerControl::I()->Show();
  Time::SetScale(0);
  RunFor(11);
  EXPECT_EQ(TakeRequests().size(), 3u);
  EXPECT_THAT(paid, testing::AllOf(testing::SizeIs(3), testing::Each(testing::HasSubstr(" banner 0.004 USD"))));

  BannerControl::I()->HideAll();
  RunFor(11);
  EXPECT_THAT(requested, IsEmpty());
}

TEST_P(BannerAdsTest, AUnitThatKeepsFailingHandsOverToTheNextOfItsGroup) {
  for (const char* key : {"a", "b"}) {
    BannerSettings& unit = AddUnit(banners, GetParam(), {key});
    unit.ManualRefresh = true;
    unit.RefreshTime = 1;
    unit.LoadOnStart = false;
  }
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
  EXPECT_EQ(MobileAds::Current().lastRequest.Extras["collapsible"], "top");

  Vec2 size{0};
  BannerControl::I()->OnBannerShow.Add([&](const std::string&, Vec2 shown, AdPositionSDK) { size = shown; });
  BannerControl::I()->Show("mrec");
  Step(3);
  EXPECT_EQ(size, Vec2(330, 250));
  EXPECT_THAT(requested, ElementsAre("c", "m"));
  EXPECT_THAT(paid,
              ElementsAre("admob collapsible 0.004 USD from '' at ''", "ironSource mrec 0.004 USD from 'house' at ''"));

  LevelPlay::Current().supply.script = {};
  RunFor(LevelPlay::Current().bannerRefreshSeconds);
  EXPECT_EQ(paid.size(), 3u);
  EXPECT_EQ(BannerControl::I()->GetRevenue("mrec"), 0);
}

}  // namespace
}  // namespace Kivra::Mediation

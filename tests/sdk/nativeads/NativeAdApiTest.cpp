/*
 * Tests the ad objects that game code holds, together with the client each one wraps. A load hands
 * its result to a callback, and the same client may call back again on every later fill or
 * failure, each fill giving a new ad object over the shared client. Tests trigger these events on
 * the fake Java object and then check the delivered objects, the recorded calls and the log. A
 * client lives as long as something still uses it, which IsReleased makes visible.
 */
#include <thread>

#include "FakeAdLibrary.h"
#include "sdk/nativeads/api/NativeBanner.h"
#include "sdk/nativeads/api/NativeFull.h"
#include "sdk/nativeads/api/NativeMultiIdBanner.h"
#include "sdk/nativeads/editor/FakeAdControl.h"

namespace Kivra::Extensions::NativeAds {
namespace {

using testing::ElementsAre;

class NativeAdApiTest : public NativeAdsTest {
 protected:
  void LoadBanner() {
    // Each call of the callback adds to exactly one list, so the two sizes together count all the
    // results delivered.
    NativeBanner::Load("a", {}, {}, [this](const auto& banner, const auto& error) {
      banner ? banners.push_back(banner) : errors.push_back(error->GetMessage());
    });
  }

  std::vector<std::shared_ptr<NativeBanner>> banners;
  std::vector<std::string> errors;
};

TEST_F(NativeAdApiTest, EachResultOfAClientReachesTheCallbackAndEarlierObjectsKeepTheirEvents) {
  LoadBanner();
  Ad().Fail();
  Ad().Fill();
  Ad().Fill();
  Ad().Fail();
  ASSERT_EQ(banners.size(), 2u);
  EXPECT_THAT(errors, ElementsAre("no fill", "no fill"));
  // The two fills give two different banners on one client. A single click therefore reaches both
  // listeners, and `clicks` becomes 2.
  EXPECT_TRUE(banners[0] != banners[1] && banners[0]->SharesClientWith(*banners[1]));

  int clicks = 0;
  for (const auto& banner : banners) banner->OnAdClicked.Add([&] { ++clicks; });
  Ad().Report("onAdClicked");
  EXPECT_EQ(clicks, 2);

  // The banners are the last owners, so clearing them must free the client and its listener.
  banners.clear();
  EXPECT_TRUE(Ad().IsReleased());
}

TEST_F(NativeAdApiTest, ClientsThatNeverFillDoNotPileUp) {
  for (int i = 0; i < 20; ++i) {
    LoadBanner();
    Ad().Fail();
  }
  // The first of twenty failed clients must already be gone, although nobody destroyed it.
  EXPECT_TRUE(library->ads.front()->IsReleased());
}

TEST_F(NativeAdApiTest, EventsFromOtherThreadsWaitForTheMainThreadOnlyWhileTheSwitchIsOn) {
  LoadBanner();
  std::thread([&] { Ad().Fill(); }).join();
  EXPECT_TRUE(banners.empty());
  Step();
  EXPECT_EQ(banners.size(), 1u);

  // From here on the callback runs on the reporting thread itself. The banner is present right
  // after join, without a step.
  NativeMobileAds::SetRaiseAdEventsOnMainThread(false);
  std::thread([&] { Ad().Fill(); }).join();
  EXPECT_EQ(banners.size(), 2u);
}

TEST_F(NativeAdApiTest, ABannerShowsOnceForEachHideAndNeverAfterDestroy) {
  LoadBanner();
  Ad().Fill();
  NativeBanner& banner = *banners.at(0);
  banner.Show();
  // Ignored because the banner is already shown, so this call's flag has no effect. After a Hide
  // the next Show counts again, and after Destroy none does.
  banner.Show(true);
  banner.Hide();
  banner.Show(true);
  banner.Hide();
  banner.Destroy();
  banner.Show();
  EXPECT_THAT(Ad().calls, ElementsAre("loadAd a", "show", "hide", "show True", "hide", "destroy"));
}

TEST_F(NativeAdApiTest, AFullscreenAdLogsWhatItsClientThrowsAndDropsItOnDestroy) {
  std::shared_ptr<NativeFull> ad;
  NativeFull::Load("a", {}, [&](const auto& loaded, const auto&) { ad = loaded; });
  Ad().Fill();

  Ad().throwsOn = "loadAd";
  ad->Reload("b", {});
  EXPECT_EQ(Logged("Error reloading ad: broken loadAd"), 1);
  // A reload that throws is only logged, and the ad loaded before it can still be shown.
  EXPECT_TRUE(ad->CanShowAd());

  Ad().throwsOn = "destroy";
  // The client is dropped even though its destroy throws. The second Destroy therefore logs
  // nothing, and Reload finds no client.
  ad->Destroy();
  ad->Destroy();
  ad->Reload("b", {});
  EXPECT_EQ(Logged("Error destroying ad: broken destroy"), 1);
  EXPECT_EQ(Logged("Client is null. Cannot reload ad."), 1);
  EXPECT_FALSE(ad->CanShowAd());
}

TEST_F(NativeAdApiTest, MisuseIsLoggedAndAMissingFactoryThrows) {
  NativeBanner::Load("a", {}, {}, nullptr);
  EXPECT_FALSE(NativeBanner::IsAdAvailable(""));
  // No client factory exists for this platform, so a load throws instead of passing an error to
  // its callback.
  Device::Current().platform = Platform::IOS;
  NativeBanner().Refresh("a", {});
  EXPECT_EQ(Logged("adLoadCallback is null. No ad was loaded."), 1);
  EXPECT_EQ(Logged("adUnitId cannot be null or empty."), 1);
  EXPECT_EQ(Logged("Client is null. No ad was loaded."), 1);
  EXPECT_THAT([&] { LoadBanner(); }, testing::ThrowsMessage<std::runtime_error>(
                                         "Vantorel.GoogleMobileAdsClientFactory,VantorelIOS type could not be found."));
}

TEST_F(NativeAdApiTest, OffTheDeviceABannerLoadsAtOnceAndKeepsOnePlaceholder) {
  LeaveTheDevice();
  LoadBanner();
  // Off the device each request is answered without a fill by hand. The refresh delivers a second
  // banner object, yet both share one placeholder in the scene.
  banners.at(0)->Refresh("b", {});
  Step();
  ASSERT_EQ(banners.size(), 2u);
  const auto views = FindAllInScene<Editor::FakeCollapsibleBanner>(true);
  ASSERT_EQ(views.size(), 1u);
  EXPECT_TRUE(views[0]->mainObject->IsActiveInHierarchy());

  const int collapsedHeight = banners[1]->GetBannerHeight();
  banners[1]->Show(true);
  EXPECT_GT(banners[1]->GetBannerHeight(), collapsedHeight);
  EXPECT_LE(banners[1]->GetBannerHeight(), 160);

  banners[1]->Hide();
  EXPECT_FALSE(views[0]->mainObject->IsActiveSelf());
  EXPECT_TRUE(banners[1]->IsShow());
  banners[1]->Destroy();
  Step();
  EXPECT_FALSE(views[0]);

  EXPECT_THROW(NativeFull::Load("a", {}, [](const auto&, const auto&) {}), NotImplementedError);
  EXPECT_FALSE(NativeMultiIdBanner::Load("a", "b", {}, {}, [](const auto&, const auto&) { FAIL(); }));
}

}  // namespace
}  // namespace Kivra::Extensions::NativeAds

/*
 * Tests immersive ads, which are placed over a view in the game's canvas, through the view, its
 * controller and the ad object below them. On the pretend device the tests fill or fail ads by
 * hand and read the recorded placement calls; off the device a placeholder in the scene is checked
 * instead. Loading results are handled on later frames, so many tests step before they look. The
 * controller is a shared instance that receives its ids in the fixture, before any view is added.
 */
#include <thread>

#include "FakeAdLibrary.h"
#include "engine/core/Time.h"
#include "sdk/nativeads/components/NativeImmersiveOverlayObject.h"
#include "sdk/nativeads/controllers/NativeImmersiveController.h"
#include "sdk/nativeads/editor/FakeAdControl.h"
#include "widgets/Displays.h"

namespace Kivra::Extensions::NativeAds {
namespace {

using Components::NativeImmersiveView;
using Controllers::NativeImmersiveController;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ImmersiveAdTest : public NativeAdsTest {
 protected:
  // Members are initialised before this body, so the controller exists although it is declared
  // further down.
  ImmersiveAdTest() { controller->SetAdUnitIds({"house/a", "b"}); }

  // The canvas has two units to a pixel of the 540 x 960 screen.
  Ref<NativeImmersiveView> AddView(Vec2 size = {800, 400}) {
    const auto view = Anchor(AddBox(canvas, "View", size), At::Bottom, {0, 200})->Add<NativeImmersiveView>();
    view->layout = "h464";
    // Within these frames the view gets the controller to request an ad, which Ad() then finds.
    Step(2);
    return view;
  }
  Ref<NativeImmersiveView> ShowOnDevice() {
    const auto view = AddView();
    Ad().Fill();
    Step();
    // Removes the load and the first placement, so that a test sees only what happens afterwards.
    Ad().TakeCalls();
    return view;
  }

  // Follows from the default view. Its 800 x 400 units are 400 x 200 pixels, and its lower edge is
  // 200 units, or 100 pixels, above the bottom. The centre is then 200 pixels up, which counted
  // from the top is 960 - 200 = 760.
  const std::string placed = "updatePositionAndShow h464 270 760 400 200";
  const Ref<Canvas> canvas = MakeCanvas("Popups");
  const Ref<NativeImmersiveController> controller = NativeImmersiveController::Instance();
};

TEST_F(ImmersiveAdTest, ThePlaceholderCoversTheViewWhileThatIsUp) {
  LeaveTheDevice();
  const auto view = AddView();
  const auto placeholder = FindInScene<Editor::FakeAdControl>();
  ASSERT_TRUE(placeholder);
  EXPECT_EQ(placeholder->adRect->ScreenRect(), (Rect{{70, 100}, {470, 300}}));
  EXPECT_TRUE(controller->IsShowing());

  // An overlay hides the placeholder as soon as it is spawned, whereas the return is checked a
  // frame after the overlay goes inactive.
  const auto overlay = Spawn<Mediation::NativeAds::Components::NativeImmersiveOverlayObject>();
  EXPECT_FALSE(placeholder->IsActiveAndEnabled());
  overlay->GetObject()->SetActive(false);
  Step();
  EXPECT_TRUE(placeholder->IsActiveAndEnabled());

  view->GetObject()->SetActive(false);
  EXPECT_FALSE(placeholder->IsActiveAndEnabled());
  EXPECT_FALSE(controller->IsShowing());
}

TEST_F(ImmersiveAdTest, ThePlaceholderRefreshesInRealTimeUntilItIsHiddenDestroyedOrDropped) {
  LeaveTheDevice();
  // With game time stopped, only a timer that runs on real time can refresh.
  Time::SetScale(0);
  // The last ending merely drops the only owner, which has to stop the refreshes just as Hide and
  // Destroy do.
  const std::function<void(std::shared_ptr<NativeImmersive>&)> endings[] = {
      [](auto& ad) { ad->Hide(); }, [](auto& ad) { ad->Destroy(); }, [](auto& ad) { ad = nullptr; }};
  for (const auto& end : endings) {
    ClearLog();
    std::shared_ptr<NativeImmersive> ad;
    NativeImmersive::Load("x/y/z", {}, {.RefreshInterval = 1}, [&](const auto& loaded, const auto&) { ad = loaded; });
    ad->Show("small");
    RunFor(2.5);
    EXPECT_EQ(FindInScene<Editor::FakeAdControl>()->mainContent->Text(), "small-z\n0.00");
    end(ad);
    RunFor(2);
    // An interval of 1 gives two refreshes in 2.5 seconds. The count must still be 2 after two
    // more seconds.
    EXPECT_EQ(Logged("Native Ads: Setting refresh content"), 2);
  }
}

TEST_F(ImmersiveAdTest, BoxesRoundHalvesToEvenAndForcedLengthsKeepTheCentre) {
  const auto view = AddView({401, 403});
  // In pixels the size is 200.5 x 201.5, and halves go to the even neighbour: 200 and 202. The
  // centre is 100 + 100.75 above the bottom, so 759.25 from the top becomes 759.
  const auto box = NativeImmersive::GetViewElementInfo(canvas, *view->Get<RectTransform>());
  EXPECT_EQ(box, (NativeImmersive::ViewElementInfo{270, 759, 200, 202}));

  // The forced width replaces only the 200; the centre stays at 270, so the ad grows equally to
  // both sides.
  view->forceWidth = 600;
  EXPECT_EQ(view->GetOptions()->ToString(), "Pos: (270, 759), Size: 600x202, Canvas: 540x960, Template: h464");

  canvas->mode = Canvas::Mode::Camera;
  EXPECT_FALSE(view->GetOptions());
  EXPECT_EQ(Logged("Camera not found."), 1);
}

// Four tries alternate between the two ids, with waits of 2, 4 and 6 seconds, and then the
// controller stops asking.
TEST_F(ImmersiveAdTest, FailedLoadsRotateThroughTheIdsAndGiveUp) {
  controller->Load();
  controller->Load();
  EXPECT_THAT(FailEveryLoad(),
              ElementsAre("loadAd house/a", "loadAd b after 2", "loadAd house/a after 4", "loadAd b after 6"));
}

TEST_F(ImmersiveAdTest, ARefreshedAdIsPlacedAgainAndPaysOnce) {
  ShowOnDevice();
  std::vector<int64_t> payments;
  controller->OnNativeImmersiveAdPaid.Add([&](const AdValue& value) { payments.push_back(value.Value); });
  // A second fill on the same object stands for a refresh. The old placement is hidden and made
  // again, and one payment event must reach the listener once, not once for each fill.
  Ad().Fill();
  Step();
  Ad().Report("onPaidEvent", {3, int64_t{1500}, "USD"});
  EXPECT_THAT(Ad().calls, ElementsAre("hide", placed));
  EXPECT_THAT(payments, ElementsAre(1500));
}

TEST_F(ImmersiveAdTest, AnAdIsNotShownForAViewThatWentWhileItWaited) {
  const auto first = AddView();
  // The view disappears while its ad is still loading, so the ad goes to the view added next.
  DestroyImmediate(first->GetObject());
  const auto view = ShowOnDevice();
  view->ResetSize();
  // Hide comes before the frame in which the requested placement would run, and must cancel it.
  controller->Hide();
  Step(2);
  EXPECT_THAT(Ad().TakeCalls(), ElementsAre("hide"));

  view->ResetSize();
  // This time the view itself goes before the placement. The ad stays hidden, and a refresh
  // prepares it for a later view.
  DestroyImmediate(view->GetObject());
  Step(2);
  EXPECT_FALSE(Ad().visible);
  EXPECT_THAT(Ad().calls, Contains("refreshAd house/a"));
}

TEST_F(ImmersiveAdTest, AnAdReplacedAfterAFailedRefreshIsDestroyedAndNoLongerHeard) {
  std::vector<std::shared_ptr<NativeImmersive>> delivered;
  controller->OnNativeImmersiveAdLoaded.Add([&](const auto& ad) { delivered.push_back(ad); });
  ShowOnDevice();
  FakeJavaObject& replaced = Ad();
  // After a failed refresh the controller waits 2 seconds and loads the next id into a new object.
  // The old ad is hidden and destroyed once that one has filled.
  replaced.Fail();
  RunFor(2.1);
  Ad().Fill();
  EXPECT_THAT(replaced.calls, ElementsAre("hide", "destroy"));
  // A late fill of the replaced ad must change nothing: only two ads are delivered, and the new
  // one is placed just once.
  replaced.Fill();
  Step();
  EXPECT_THAT(Ad().calls, ElementsAre("loadAd b", placed));
  EXPECT_EQ(delivered.size(), 2u);
}

// The first ad was given up and its retry has already filled. An answer that arrives this late has
// no use, so its ad is destroyed and never shown.
TEST_F(ImmersiveAdTest, AFailedAdThatFillsAfterItsRetryIsDestroyed) {
  AddView();
  FakeJavaObject& late = Ad();
  late.Fail();
  RunFor(2.1);
  Ad().Fill();
  late.Fill();
  EXPECT_THAT(late.calls, ElementsAre("loadAd house/a", "destroy"));
}

TEST_F(ImmersiveAdTest, APostedResultOutlivesItsControllerAndShutdownMakesNoNewOne) {
  const auto view = AddView();
  // Filling from another thread posts the result to the main thread. The controller is destroyed
  // before that result is handled, and no placement may follow.
  std::thread([&] { Ad().Fill(); }).join();
  DestroyImmediate(controller->GetObject());
  Step(2);
  EXPECT_THAT(Ad().calls, ElementsAre("loadAd house/a"));

  // The optional tells apart an event that never came, which leaves it empty, from one that found
  // no controller, which sets it to false.
  std::optional<bool> hadController;
  view->onAdHided.Add([&] { hadController = static_cast<bool>(NativeImmersiveController::Instance()); });
  Restart();
  EXPECT_EQ(hadController, false);
}

TEST_F(ImmersiveAdTest, ASecondControllerRemovesItselfAndAViewWaitsForIds) {
  const auto second = Spawn<NativeImmersiveController>();
  Step();
  EXPECT_FALSE(second);

  // The ids given in the fixture go with this controller. The view added next finds none, so it
  // logs a message and requests no ad.
  DestroyImmediate(controller->GetObject());
  AddView();
  EXPECT_EQ(Logged("NativeImmersiveController is not ready"), 1);
  EXPECT_THAT(library->ads, IsEmpty());
}

}  // namespace
}  // namespace Kivra::Extensions::NativeAds

/*
 * Drives the panel system and its helpers for cameras, canvas scaling, safe areas and pooling. The
 * fixture builds one system from the sample panels; tests show and hide panels through it and
 * check which instance returns, on which layer and with which callbacks. The layout tests instead
 * change the simulated screen, step, and compare the results with values worked out from its size.
 */
#include "sdk/uisystem/UISystem.h"

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "playtest/Player.h"
#include "sdk/core/EventDispatcher.h"
#include "sdk/samples/PanelSamples.h"
#include "sdk/samples/PoolSamples.h"
#include "sdk/uisystem/CanvasFollowDevice.h"
#include "sdk/uisystem/GameCamera.h"
#include "sdk/uisystem/SafeArea.h"
#include "support/EngineTest.h"
#include "widgets/Displays.h"

namespace Kivra {
namespace {

// Each number gives a separate panel type that declares nothing of its own, for tests of kinds
// that have no identifier.
template <int Number>
class NamelessPanel : public UIPanel {};

// Serves as the factory of a panel entry: it builds the panel hidden and without a parent, and
// hands back its object.
template <int Number>
Ref<SceneObject> MakeNameless() {
  return Hidden(AddLayer(nullptr, "Panel"))->Add<NamelessPanel<Number>>()->GetObject();
}

class UISystemTest : public EngineTest {
 protected:
  Ref<UISystem> ui = MakeUISystem(MakeSamplePanels());
};

TEST_F(UISystemTest, ShowsOneInstanceOnItsLayerAndReusesIt) {
  std::vector<bool> activeInCallback;
  const auto note = [&](Ref<SamplePopup> popup) { activeInCallback.push_back(popup->GetObject()->IsActiveSelf()); };
  const auto popup = ui->ShowPanel<SamplePopup>(note, note);
  EXPECT_EQ(popup->GetInParent<Canvas>(), ui->LayerCanvas(UIPanelType::Popup));
  EXPECT_TRUE(ui->IsAnyPanelShowing(UIPanelType::Popup));
  EXPECT_FALSE(ui->IsAnyPanelShowing(UIPanelType::Menu));
  // A second request while the popup is up returns null and logs. Once it has been closed, the
  // same instance is shown again.
  EXPECT_FALSE(ui->ShowPanel<SamplePopup>());
  EXPECT_EQ(Logged("Panel SamplePopup is not found or already showing"), 1);

  Playtest::Player(runtime).Tap("Close");
  // Both callbacks find the popup already inactive.
  EXPECT_THAT(activeInCallback, testing::ElementsAre(false, false));
  EXPECT_FALSE(ui->IsShowing<SamplePopup>());
  EXPECT_EQ(ui->ShowPanel<SamplePopup>(), popup);
  EXPECT_FALSE(ui->ShowPanel<NamelessPanel<0>>());
}

TEST_F(UISystemTest, AdditivePanelsComeBackOnceEachInTheOrderOfHiding) {
  int hides = 0;
  const auto show = [&] { return ui->ShowPanelAdditive<SamplePopup>(nullptr, [&](auto) { ++hides; }); };
  const auto first = show(), second = show();
  second->Hide();
  // This reaches the hidden second panel too, so its callback runs twice and the total is 3. It
  // must still be kept for reuse only once, or a later show would hand it out again.
  ui->HideAllPanels();
  EXPECT_EQ(hides, 3);
  EXPECT_EQ(show(), second);
  EXPECT_EQ(show(), first);
  // A panel shown again moves above the one that came back before it.
  EXPECT_EQ(first->GetObject()->SiblingIndex(), 1);
  show();
  EXPECT_EQ(ui->GetDisplayedPanels<SamplePopup>().size(), 3);
}

TEST_F(UISystemTest, HideCallbacksMayShowPanels) {
  // Runs while HideAllPanels is still at work. Panels shown from here must neither upset that pass
  // nor be hidden by it.
  ui->ShowPanel<SamplePopup>(nullptr, [&](auto) {
    ui->ShowPanel<SampleMenu>();
    ui->ShowPanel<SamplePopup>();
  });
  ui->HideAllPanels();
  EXPECT_TRUE(ui->IsShowing<SampleMenu>() && ui->IsShowing<SamplePopup>());
}

TEST_F(UISystemTest, KindsWithoutAnIdDoNotShareOne) {
  // The entry with an empty factory must not get in the way of the two after it.
  ui->_uiSO = {{{"Empty", {}}, {"A", MakeNameless<1>}, {"B", MakeNameless<2>}}};
  EXPECT_TRUE(ui->ShowPanel<NamelessPanel<1>>());
  EXPECT_TRUE(ui->ShowPanel<NamelessPanel<2>>());
  ui->HidePanel<NamelessPanel<1>>();
  EXPECT_TRUE(ui->IsShowing<NamelessPanel<2>>());
}

TEST_F(UISystemTest, ASingletonPanelAnswersWhoeverWaitedForIt) {
  // Returns null for now but keeps the callback, which runs once the instance exists.
  EXPECT_FALSE(SampleMenu::Instance([](Ref<SampleMenu> menu) { menu->DoSomething(); }));
  const auto shown = ui->ShowPanel<SampleUI>();
  EXPECT_EQ(SampleMenu::Instance(), shown);
  EXPECT_EQ(Logged("DoSomething"), 2);
}

TEST_F(UISystemTest, ACameraChangeRestartsTheWait) {
  ui->SetTimeWaitActiveCamera(0.5f);
  const auto camera = Spawn<Camera>();
  camera->GetObject()->Add<GameCamera>();
  RunFor(0.3);
  ui->SetGameCamera(camera);
  // By now 0.7 seconds have passed since the start but only 0.4 since the camera changed, short of
  // the 0.5 wait. The next 0.2 bring it to 0.6.
  RunFor(0.4);
  EXPECT_FALSE(camera->IsEnabled());
  RunFor(0.2);
  EXPECT_TRUE(camera->IsEnabled());
  EXPECT_EQ(ui->mainCanvas()->camera, camera);
}

TEST_F(UISystemTest, FitsCameraAndScalerByTheDeviceTable) {
  const auto fit = ui->canvasFollowDevice();
  fit->changeCamSize = fit->changeCanvasScaler = true;
  // Gives row 4 a size of its own, so the two wide screens below can be seen to use it.
  fit->Resolutions[4].CamSize = 9;
  int announced = 0;
  EventDispatcher::Instance()->AddListener("UpdateCanvas", Action<>([&] { ++announced; }));

  const struct {
    Vec2i screen;
    int row;
    float size, match, referenceWidth;
  } cases[] = {
      {{1080, 2340}, 5, 5, 0, 1080},  // Near a row.
      {{1000, 1556}, 3, 7, 1, 1080},  // Halfway between two.
      {{1920, 1080}, 4, 9, 0.5, 1920},
      {{4000, 1000}, 4, 9, 1, 1920},  // Beyond the table.
  };
  for (const auto& each : cases) {
    Screen::Current().size = each.screen;
    Step(3);
    EXPECT_EQ(fit->CurrentIndexCam(), each.row);
    EXPECT_NEAR(fit->Camera()->orthographicSize, each.size, 0.01);
    EXPECT_EQ(fit->Scaler()->match, each.match);
    EXPECT_EQ(fit->Scaler()->referenceResolution.x, each.referenceWidth);
  }
  // One announcement for each of the four screens, although each was held for three frames.
  EXPECT_EQ(announced, 4);
}

TEST_F(UISystemTest, SafeAreaFollowsTheScreenOnTheChosenAxes) {
  Screen::Current().size = {1000, 2000};
  Screen::Current().safeArea = Rect{{50, 100}, {1000, 1900}};
  const auto area = AddLayer(ui->mainCanvas(), "Safe")->Add<SafeArea>();
  const auto rect = area->Get<RectTransform>();
  // Anchors are the area's corners divided by the screen: 50/1000, 100/2000, 1000/1000 and
  // 1900/2000.
  EXPECT_EQ((Rect{rect->AnchorMin(), rect->AnchorMax()}), (Rect{{0.05f, 0.05f}, {1, 0.95f}}));

  area->ConformY = false;
  area->Logging = true;
  Screen::Current().size = {2000, 2000};
  Step(3);
  // The same area on a screen twice as wide gives 50/2000 and 1000/2000. The vertical axis is no
  // longer followed and spans 0 to 1.
  EXPECT_EQ((Rect{rect->AnchorMin(), rect->AnchorMax()}), (Rect{{0.025f, 0}, {0.5f, 1}}));
  EXPECT_EQ(Logged("New safe area applied to Safe: x=50, y=0, w=950, h=2000"), 1);

  const auto misplaced = Spawn<SafeArea>();
  Step();
  // Created outside the canvas, the component removes itself, and the reference reads as null.
  EXPECT_FALSE(misplaced);
}

TEST_F(UISystemTest, ANotchIsSimulatedOnlyInAPreviewAndTurnsWithTheScreen) {
  SafeArea::Sim() = SafeArea::SimDevice::Pixel3XL_LSR;
  const auto rect = AddLayer(ui->mainCanvas(), "Safe")->Add<SafeArea>()->Get<RectTransform>();
  // A simulated device is chosen, but outside the editor the area still reaches the full screen.
  EXPECT_EQ(rect->AnchorMax(), Vec2(1));

  Device::Current().isEditor = true;
  Step();
  EXPECT_LT(Distance(rect->AnchorMax(), {1, 0.942f}), 0.001);
  Screen::Current().size = {960, 540};
  Step();
  // With the screen on its side, the inset moves from the top to the right.
  EXPECT_LT(Distance(rect->AnchorMax(), {0.942f, 1}), 0.001);
}

TEST_F(UISystemTest, PoolSamplesGoBackToTheirHolder) {
  const auto holder = SceneObject::Create("Holder");
  const Ref<IPoolable> demo = Spawn<PoolDemo>(), sample = Spawn<PoolObjectSample>();
  for (const auto& each : {demo, sample}) {
    each->SetPoolTransform(holder);
    each->OnReturnPool(true);
  }
  EXPECT_EQ(holder->Children().size(), 2);
  // Both return to the holder with the same argument, but only the sample is switched off.
  EXPECT_TRUE(demo->obj()->IsActiveSelf());
  EXPECT_FALSE(sample->obj()->IsActiveSelf());
}

}  // namespace
}  // namespace Kivra

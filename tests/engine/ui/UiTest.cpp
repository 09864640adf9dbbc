/*
 * Drives the UI layer through whole frames and checks what comes out: screen rectangles, captured
 * pixels, the element under a point, and the callbacks an element hears. Tests build elements with
 * Box under a shared root canvas, change them, and call Step so that layout, input and animation
 * catch up before the expectations. Expected numbers follow from a 540 by 960 screen and boxes of
 * 100 by 100, so changing either default shifts them.
 */
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pointers.h"
#include "playtest/Finger.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Playtest::Finger;
using ::testing::ElementsAre;

// Appends a word per callback to one string, so a single comparison checks which events came, how
// many, and in what order.
struct Recorder : Component, PointerHandler, DragHandler {
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }
  void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnDrag(const PointerEvent&) override { heard += "drag "; }
  void OnEndDrag(const PointerEvent&) override { heard += "drop "; }

  std::string heard;
};

// On a canvas whose units are the screen's pixels.
class UiTest : public EngineTest {
 protected:
  // Image is added before its colour is set, and takesPointer makes the box visible to hit tests
  // as well as to the renderer. The position counts from the parent's middle: a box at {} on the
  // root covers 220 to 320 across and 430 to 530 up.
  static Ref<SceneObject> Box(Ref<SceneObject> parent, Vec2 position = {}, Color color = {}) {
    const auto box = SceneObject::Create("Box", parent, position);
    box->Add<Image>()->takesPointer = true;
    box->Get<Image>()->SetColor(color);
    return box;
  }
  static Rect RectOf(Ref<SceneObject> object) { return object->Get<RectTransform>()->ScreenRect(); }

  const Ref<SceneObject> root = SceneObject::Create("Canvas")->Add<Canvas>()->GetObject();
  const Vec2 middle{270, 480};
};

// On the 540 wide screen the scaler yields 0.5, so the left offset 20 becomes 10 pixels, the right
// one 540 - 20 = 520, and the height 200 becomes 100 below the top edge at 960. ScreenToLocal
// undoes this from the pivot in the top left corner: (20 - 10) / 0.5 = 20 and (950 - 960) / 0.5 =
// -20.
TEST_F(UiTest, AnchoredRectanglesFollowTheScaledCanvas) {
  const auto scaler = root->Add<CanvasScaler>();
  const auto rect = Box(root)->Get<RectTransform>();
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0, 1});
  rect->SetOffsets({20, -200}, {-40, 0});
  Step();
  EXPECT_EQ(rect->ScreenRect(), (Rect{{10, 860}, {520, 960}}));
  EXPECT_EQ(rect->ScreenToLocal({20, 950}), Vec2(20, -20));

  // With match at 1 the height sets the scale: 480 pixels give 0.25, so the left edge lies at 5,
  // the right one at 1000 - 10 = 990, and the bottom at 480 - 50 = 430.
  scaler->match = 1;
  Screen::Current().size = {1000, 480};
  Step();
  EXPECT_EQ(rect->WorldCorners()[0], Vec2(5, 430));
  EXPECT_EQ(rect->WorldCorners()[2], Vec2(990, 480));
}

TEST_F(UiTest, SortingMasksAndCamerasDecideWhatIsSeenAndHit) {
  const auto raised = Box(root, {}, Colors::Red);
  const auto nested = raised->Add<Canvas>();
  const auto masked = Box(root, {}, Colors::Blue);
  masked->Add<Mask>();
  const auto child = Box(masked, {80, 0}, Colors::Green);
  // Asks the hit test and the renderer about the same point, so the two can't drift apart
  // unnoticed. Captured rows count from the top while screen points count from the bottom, hence
  // 960 - y. Where nothing is drawn, black is expected.
  const auto expectOnTop = [&](Vec2 offset, Ref<SceneObject> object) {
    const Vec2 pixel = middle + offset;
    EXPECT_EQ(Canvases::ObjectAt(pixel), object);
    EXPECT_EQ(Graphics::CaptureFrame().At(pixel.x, 960 - pixel.y),
              object ? object->Get<Image>()->GetColor() : Colors::Black);
  };
  // The later sibling covers the earlier one. The child spans 30 to 130 from the middle, but its
  // masking parent ends at 50, so the child is on top at 40 and gone at 60, for pointers as well
  // as for the eye.
  expectOnTop({0, 0}, masked);
  expectOnTop({40, 0}, child);
  expectOnTop({60, 0}, nullptr);

  // A nested canvas keeps its place among its siblings until it overrides the sorting; order 1
  // then lifts it over the masked pair. Scaled to zero, it must neither draw nor catch pointers.
  nested->overrideSorting = true;
  nested->sortingOrder = 1;
  expectOnTop({40, 0}, raised);
  raised->SetLocalScale(0);
  expectOnTop({0, 0}, masked);

  const auto canvas = root->Get<Canvas>();
  canvas->mode = Canvas::Mode::Camera;
  canvas->camera = Spawn<Camera>();
  // A canvas shown through a disabled camera can't be seen, so it must not be hit either.
  canvas->camera->SetEnabled(false);
  expectOnTop({0, 0}, nullptr);
}

TEST_F(UiTest, FingersWorkAtOnceAndADeactivatedElementGetsItsRelease) {
  const auto stick = Box(root, {-150, 0})->Add<Recorder>();
  const auto button = Box(root)->Add<Recorder>();
  Finger thumb(0, stick->Position());
  thumb.MoveTo({10, 10});
  // Unnamed fingers lift at the end of their own statement, which gives a complete tap, while the
  // thumb stays down. All of this falls into a single frame, and no event may be lost or handed to
  // the wrong element.
  Finger{1, middle};
  Finger{2, stick->Position()};
  Step();
  EXPECT_EQ(button->heard, "enter down up click exit ");
  // Two fingers land on the stick, yet it hears one down: while the thumb holds it, the other
  // finger brings neither a press nor a click. The exchange empties the record for the next check.
  EXPECT_EQ(std::exchange(stick->heard, {}), "enter down drag enter exit ");

  stick->GetObject()->SetActive(false);
  thumb.MoveTo({20, 20});
  Step();
  // Switching off a held element still owes it the end of the press and of the drag, and no click.
  // Without them a stick would stay pushed after it comes back.
  EXPECT_EQ(stick->heard, "up drop exit ");
}

TEST_F(UiTest, ARowSharesItsRoomAndFollowsItsChildren) {
  const auto row = Box(root)->Add<LinearLayout>(LinearLayout::Direction::Horizontal, 10.0f);
  row->padding = {.left = 20, .right = 20};
  row->GetRect()->SetSize({540, 0});
  row->GetRect()->SetSizing(Sizing::Own, Sizing::Content);
  const auto fixed = Box(row->GetObject());
  const auto filler = Box(row->GetObject());
  filler->Get<RectTransform>()->SetSizing(Sizing::Fill, Sizing::Fill);
  // Rebuild lays the row out at once, without a frame. The filler gets what is left: 540 - 40
  // padding - 100 fixed - 10 spacing = 390, from 130 to 520. The row's height comes from its
  // content, 100.
  row->Rebuild();
  EXPECT_EQ(RectOf(fixed), (Rect{{20, 430}, {120, 530}}));
  EXPECT_EQ(RectOf(filler), (Rect{{130, 430}, {520, 530}}));

  // From here on a step alone must bring the layout up to date. Reordered, the filler takes 20 to
  // 410 and the fixed box begins at 420. At a width of 50 it leaves 440, and its height of 200
  // stretches row and filler. Inactive, it costs neither width nor spacing: 540 - 40 = 500.
  fixed->SetAsLastSibling();
  Step();
  EXPECT_EQ(RectOf(fixed).min.x, 420);
  fixed->Get<RectTransform>()->SetSize({50, 200});
  Step();
  EXPECT_EQ(RectOf(filler), (Rect{{20, 380}, {460, 580}}));
  fixed->SetActive(false);
  Step();
  EXPECT_EQ(RectOf(filler).Size().x, 500);
}

TEST_F(UiTest, AGridWrapsAndFitsItsRows) {
  const auto grid = Box(root)->Add<GridLayout>();
  grid->spacing = {10, 20};
  grid->GetRect()->SetSize({320, 0});
  grid->GetRect()->SetSizing(Sizing::Own, Sizing::Content);
  for (int i = 0; i < 4; ++i) Box(grid->GetObject());
  // Three cells and two gaps make 3 * 100 + 2 * 10 = 320, which just fits, so the fourth box
  // wraps. Two rows give 2 * 100 + 20 = 220, with row centres 60 above and below the middle.
  Step();
  EXPECT_EQ(grid->GetRect()->Size().y, 220);
  EXPECT_EQ(grid->GetObject()->Children()[2]->LocalPosition(), Vec2(110, 60));
  EXPECT_EQ(grid->GetObject()->Children()[3]->LocalPosition(), Vec2(-110, -60));
}

TEST_F(UiTest, TheAnimatorRunsInRealTimeAndItsEventsMayRestartIt) {
  Time::SetScale(0);
  const auto animator = Spawn<Animator>();
  std::vector<float> ends;
  float pose = -1;
  // Switches the animator off and on from inside its own event, the moment at which its state is
  // most easily pulled from under it. The size check limits this to one restart; without it the
  // state would reopen for ever.
  const auto reopen = [&] {
    ends.push_back(pose);
    animator->GetObject()->SetActive(false);
    animator->GetObject()->SetActive(true);
    if (ends.size() < 2) animator->SetTrigger("open");
  };
  animator->AddState({.name = "idle"});
  animator->AddState(
      {.name = "open", .duration = 0.5f, .pose = [&](float t) { pose = t; }, .events = {{0.5f, reopen}}});
  animator->AddState({.name = "closed"});
  // A transition that names no source state is taken here from idle, while the next one is tied to
  // idle.
  animator->AddTransition({.to = "open", .parameter = "open"});
  animator->AddTransition({.from = "idle", .to = "closed", .parameter = "close"});

  animator->SetTrigger("open");
  RunFor(0.25);
  // Pose receives seconds and not a fraction of the duration, which would be 0.5 here. It advances
  // although the time scale is 0.
  EXPECT_NEAR(pose, 0.25, 0.01);
  RunFor(2);
  // Each run poses its exact end before the event at 0.5 fires, even if a frame oversteps it.
  // Reactivation leads back to the first state, from which "close" can then be taken.
  EXPECT_THAT(ends, ElementsAre(0.5f, 0.5f));
  EXPECT_EQ(animator->CurrentState(), "idle");
  animator->SetBool("close", true);
  Step();
  EXPECT_EQ(animator->CurrentState(), "closed");
}

}  // namespace
}  // namespace Engine

/*
 * Operates the showcase's widgets as a player would and checks what they show and report. The
 * fixture builds the scene and runs one frame, so that the widgets are laid out before the first
 * tap. The Player taps, drags and types into objects found by name, while a Finger holds a press
 * open across frames. All buttons watched in a test add to one click counter.
 */
#include <fmt/core.h>

#include "Showcase.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "playtest/Finger.h"
#include "playtest/Player.h"
#include "support/EngineTest.h"

namespace Widgets {
namespace {

using Playtest::Finger;

class WidgetsTest : public EngineTest {
 protected:
  WidgetsTest() {
    Assemble([&] { scene = Showcase::Build(); });
    Step();
  }

  template <class T>
  Ref<T> Find(std::string_view name) const {
    return scene.canvas->GetObject()->FindChild(name)->Get<T>();
  }
  Vec2 CentreOf(std::string_view name) const { return Find<RectTransform>(name)->ScreenRect().Centre(); }

  void CountClicks(std::string_view name) {
    Find<Button>(name)->onClick.Add([this] { ++clicks; });
  }

  Showcase scene;
  Playtest::Player player{runtime};
  int clicks = 0;
};

// Set SCREENSHOTS to a directory to look at the result.
TEST_F(WidgetsTest, PopupsStayWholeAndClearOfTheBannerInEveryWindow) {
  const auto shoot = [&](std::string_view name) {
    const char* directory = std::getenv("SCREENSHOTS");
    if (directory) player.Screenshot(fmt::format("{}/{}-{}.png", directory, name, Screen::Width()));
  };
  for (const Vec2i& size : {Vec2i{540, 960}, {1080, 2400}, {768, 1024}, {1280, 720}}) {
    Screen::Current().size = size;
    RunFor(1);
    shoot("hud");
    // The banner's height is in canvas units and the rectangles are in pixels, so it is scaled by
    // the current window's factor. A popup may use all that lies above the banner.
    const Rect allowed{{0, Theme::BANNER_HEIGHT * scene.canvas->ScaleFactor()}, size};
    for (const auto& [button, popup] : {std::pair{"OpenSettings", scene.settings}, {"OpenShop", scene.shop}}) {
      player.Tap(button);
      shoot(popup.root->Name());
      for (const Element& part :
           {Element(popup.content), Element(popup.close), Element(popup.title->GetObject()->Parent())}) {
        const Rect rect = part.GetRect()->ScreenRect();
        EXPECT_TRUE(allowed.Contains(rect.min) && allowed.Contains(rect.max)) << part->Name() << " at " << size.x;
      }
      // The open popup covers the HUD, so it must go before the next button can be tapped.
      player.Tap("Close");
    }
  }
}

TEST_F(WidgetsTest, APopupDimsAndBlocksWhatIsBehindItEvenWhileTimeStandsStill) {
  // Game time stops here, so the popup's appearance and its dimming must not depend on it.
  Time::SetScale(0);
  CountClicks("Attack");
  // This point is at the left edge, beside the popup's panel, where the dimmed background shows.
  const float bright = Graphics::CaptureFrame().At(2, 480).g;
  player.Tap("OpenSettings");
  EXPECT_LT(Graphics::CaptureFrame().At(2, 480).g, bright / 2);
  // TapAt presses the point whatever lies there, while Tap would complain that Attack is covered.
  player.TapAt(CentreOf("Attack"));
  EXPECT_EQ(clicks, 0);

  // This alone stops Close from working but leaves the popup in the pointer's way. Clearing
  // takesPointer as well lets the tap through to Attack.
  scene.settings.group->interactable = false;
  player.Tap("Close");
  EXPECT_TRUE(scene.settings.root->IsActiveSelf());
  scene.settings.group->takesPointer = false;
  player.TapAt(CentreOf("Attack"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AButtonClicksOnlyWhenEnabledAndReleasedOverIt) {
  CountClicks("Attack");
  const auto button = Find<Button>("Attack");
  const Vec2 rest = button->face->LocalPosition();
  {
    Finger finger(0, CentreOf("Attack"));
    Step();
    EXPECT_LT(button->face->LocalPosition().y, rest.y);
    // The finger lifts when this scope ends, and by then it is off the button, so no click may
    // follow.
    finger.MoveTo({5, 500});
  }
  Step();
  EXPECT_EQ(button->face->LocalPosition(), rest);

  button->SetInteractable(false);
  player.Tap("Attack");
  // A click from code has to respect the disabled state just as a tap does.
  button->Click();
  EXPECT_EQ(clicks, 0);
  button->SetInteractable(true);
  button->Click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, DraggingAListCancelsThePressThenCoastsAndSpringsBack) {
  player.Tap("OpenShop");
  CountClicks("Item4");
  CountClicks("Item13");
  const auto view = Find<ScrollView>("Items");
  // The press begins on a card, and the movement has to turn it into a scroll without a click.
  player.Drag("Item4", {0, 40}, 0.2);
  EXPECT_EQ(clicks, 0);
  const float released = view->Offset();
  EXPECT_GT(released, 70);
  RunFor(2);
  EXPECT_GT(view->Offset(), released + 50);

  // Pulling the list past its top makes the offset negative, and a second later it has sprung back
  // to 0.
  player.DragFrom(CentreOf("Items"), {0, -400});
  EXPECT_LT(view->Offset(), 0);
  RunFor(1);
  EXPECT_NEAR(view->Offset(), 0, 0.01);

  EXPECT_FALSE(player.CanTap("Item13"));
  // The card is outside the visible part, so Tap scrolls to it first. The one click is its own, as
  // the drag gave Item4 none.
  player.Tap("Item13");
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, TogglesAndSlidersFollowThePointer) {
  player.Tap("OpenSettings");
  std::vector<bool> changes;
  Find<Toggle>("MusicSwitch")->onValueChanged.Add([&](bool on) { changes.push_back(on); });
  player.Tap("MusicSwitch");
  player.Tap("MusicSwitch");
  EXPECT_THAT(changes, ::testing::ElementsAre(true, false));

  // The tap lands on the slider's middle and moves it from 0.7 to 0.5. The drag then goes far past
  // the end, where the value stops at exactly 1.
  player.Tap("Volume");
  EXPECT_NEAR(Find<Slider>("Volume")->Value(), 0.5, 0.01);
  player.Drag("Volume", {500, 0});
  EXPECT_EQ(Find<Slider>("Volume")->Value(), 1);
}

TEST_F(WidgetsTest, AFieldEditsByLetterAndHoldsTheKeyboardUntilTheEditEnds) {
  player.Tap("OpenSettings");
  const auto field = scene.settings.root->GetInChildren<InputField>();
  std::vector<std::string> ended;
  field->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
  field->SetText("Old");
  field->characterLimit = 5;

  player.Tap("Name");
  // Typing replaces Old, the line break is dropped and the limit of 5 letters cuts off yz, which
  // leaves Đẹp💎x. Left and Backspace then remove the emoji as one letter, and Home and Delete
  // remove the Đ, so ẹpx remains.
  player.Type("Đẹ\np💎xyz");
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete}) player.Press(key);
  // W is pressed and not released. The edit mutes it, and the axis sees it as soon as Enter has
  // ended the edit.
  Input::Push(KeyInput{Key::W, true});
  Step();
  EXPECT_EQ(Input::Axis("Vertical"), 0);
  player.Press(Key::Enter);
  EXPECT_EQ(Input::Axis("Vertical"), 1);

  player.Tap("Name");
  player.Type("No");
  // Escape drops the typed No and reports the old text, which is the second ẹpx below.
  player.Press(Key::Escape);
  player.Tap("Name");
  player.Type("Away");
  player.Tap("Ok");
  player.Tap("Name");
  // Tapping the field selects its whole text, so one Backspace empties it. Hiding the popup then
  // ends the edit and reports the empty text.
  player.Press(Key::Backspace);
  scene.settings.root->SetActive(false);
  EXPECT_THAT(ended, ::testing::ElementsAre("ẹpx", "ẹpx", "Away", ""));
  EXPECT_FALSE(Input::AreKeysMuted());
}

TEST_F(WidgetsTest, APopupGrowsWithItsTextInTheSameFrame) {
  player.Tap("OpenSettings");
  const auto panel = scene.settings.content->Get<RectTransform>();
  const auto label = AddLabel(scene.settings.body, "Short");
  Step();
  const float before = panel->Size().y;
  label->SetText("A text that is a good deal too long for one line of this popup");
  // One frame has to be enough for the new text to wrap and for the panel to follow.
  Step();
  EXPECT_GT(panel->Size().y, before + 30);
}

}  // namespace
}  // namespace Widgets

/*
 * Checks three small controls: toggle groups, the circular layout and the button that grows under
 * a finger. The first two are built from bare parts on the engine alone, while the last is taken
 * from the started game. Toggle announcements and layout wait for a frame, so those tests step
 * before they look.
 */
#include "engine/core/Time.h"
#include "game/support/GameTest.h"
#include "game/ui/controls/ButtonScaler.h"
#include "game/ui/controls/CircleLayoutGroup.h"
#include "game/ui/controls/ToggleButtonGroup.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {
namespace {

using Mode = ToggleButtonGroup::ToggleTypeGroup;

class ToggleTest : public EngineTest {
 protected:
  // Each call replaces `group` with three fresh buttons, so no clicks carry over from one mode to
  // the next.
  void MakeGroup(Mode mode) {
    group = Spawn<ToggleButtonGroup>([&](ToggleButtonGroup& made) {
      made.toggleTypeGroup = mode;
      made.defaultToogleActive = 1;
      for (int i = 0; i < 3; ++i) {
        const auto button = AsButton(AddImage(made.GetObject(), "ui/toggle_off"), "Toggle");
        made.toggleButtons.push_back(button->GetObject()->Add<ToggleButton>());
      }
    });
  }

  // The buttons' states after clicking the given ones, such as "-x-".
  std::string After(std::initializer_list<int> clicks) {
    for (const int index : clicks) group->toggleButtons[index]->Get<Button>()->Click();
    std::string states;
    for (const auto& button : group->toggleButtons) states += button->IsOn() ? 'x' : '-';
    return states;
  }

  Ref<ToggleButtonGroup> group;
};

TEST_F(ToggleTest, EachModeKeepsItsRule) {
  MakeGroup(Mode::Single);
  EXPECT_EQ(After({1}), "-x-");
  EXPECT_EQ(After({2}), "--x");
  EXPECT_EQ(group->ActiveToggleId, 2);

  MakeGroup(Mode::Multiple);
  EXPECT_EQ(After({0}), "xx-");
  // From "xx-" the click on 1 turns it off. The click on 0 is then refused, because it is the last
  // one on.
  EXPECT_EQ(After({1, 0}), "x--");

  MakeGroup(Mode::None);
  // The default button 1 starts off in this mode, so only the clicked ones are on.
  EXPECT_EQ(After({0, 2}), "x-x");
  EXPECT_EQ(After({0, 2}), "---");
  EXPECT_EQ(group->ActiveToggleId, -1);
}

TEST_F(ToggleTest, OnlyAFramesLastChangeIsAnnouncedAndALockFreezesTheButton) {
  MakeGroup(Mode::None);
  const Ref<ToggleButton> toggle = group->toggleButtons[0];
  std::string heard;
  toggle->onToggleOn.Add([&] { heard += "on "; });
  toggle->onToggleOff.Add([&] { heard += "off "; });

  // Three clicks leave the button on, and nothing is heard before a frame has run. Then a single
  // "on" is announced.
  After({0, 0, 0});
  EXPECT_EQ(heard, "");
  Step(2);
  toggle->SetToggleState(true);
  toggle->ChangeLockState(true);
  // The lock refuses this change, so no "off" follows, and the click at the end is refused as
  // well.
  toggle->SetToggleState(false);
  Step(2);
  EXPECT_EQ(heard, "on ");
  EXPECT_EQ(After({0}), "x--");
}

using CircleLayoutTest = EngineTest;

TEST_F(CircleLayoutTest, TheLastChildTakesTheTopAndANewChildRespacesTheRest) {
  const auto circle = AddBox(MakeCanvas("Canvas"), "Circle", Vec2{300})->Add<CircleLayoutGroup>();
  std::vector<Ref<SceneObject>> items;
  for (int i = 0; i < 3; ++i) items.push_back(AddBox(circle, "Item", Vec2{10}));
  circle->SetRadius(100);
  circle->SetLookAtToPivot(true);
  items.push_back(AddBox(circle, "Item", Vec2{10}));
  Step();

  // Four children stand 90 degrees apart, clockwise from the right, which brings the last to the
  // top.
  const Vec2 places[] = {{100, 0}, {0, -100}, {-100, 0}, {0, 100}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_LT(Distance(items[i]->LocalPosition(), places[i]), 0.01f) << i;
    // With look-at set, each child's own up axis points to the centre: the one at (100, 0) has
    // (-1, 0).
    EXPECT_LT(Distance(Normalized(items[i]->LocalToWorld().y), -places[i] / 100.0f), 0.01f) << i;
  }
}

TEST_F(GameTest, APressedButtonGrowsAndSettlesEvenWhileTimeStandsStill) {
  StartGame();
  const Ref<ButtonScaler> scaler = FindObject("ShopButton")->Get<ButtonScaler>();
  // At scale 0 no game time passes, so the scaler must run on unscaled time to reach 1.05 and
  // return to 1.
  Time::SetScale(0);
  scaler->OnPointerDown({});
  RunFor(0.1);
  EXPECT_FLOAT_EQ(scaler->GetObject()->LocalScale().x, 1.05f);
  scaler->OnPointerUp({});
  RunFor(0.2);
  EXPECT_EQ(scaler->GetObject()->LocalScale(), Vec2{1});
}

}  // namespace
}  // namespace Kettlemoor

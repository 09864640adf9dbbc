/*
 * Runs playtest scripts against the showcase scene and checks the complaint, which is empty when a
 * script passes. The fixture adds what the showcase lacks: a walker tagged as the player, and a
 * joystick whose Stick component moves it. A script acts through the Player on the runtime, and a
 * failed line throws a Failure that Play turns into text. Scripts in one test share the scene, so
 * a popup that one leaves open is still there for the next.
 */
#include <sstream>

#include "Showcase.h"
#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavSurface.h"
#include "playtest/Script.h"
#include "support/EngineTest.h"

namespace Playtest {
namespace {

using namespace Widgets;
using ::testing::HasSubstr;

// Stands across the straight way from the origin to the goal at x = 6, and reaches from y = -4 to
// y = 4.
constexpr Rect WALL{{2, -4}, {3, 4}};

// Moves the walker, which the wall stops.
struct Stick : Component, PointerHandler, DragHandler {
  // Only the direction of the pull is kept, so a short one walks at the full 6 units per second
  // too.
  void OnDrag(const PointerEvent& pointer) override { direction = Normalized(pointer.position - Position()); }
  void OnPointerUp(const PointerEvent&) override { direction = {}; }
  void OnUpdate() override {
    const Vec2 next = walker->Position() + direction * 6.0f * Time::Delta();
    // A step into the wall is refused whole, so the walker stops instead of sliding along it.
    if (!WALL.Contains(next)) walker->SetPosition(next);
  }

  Ref<SceneObject> walker;
  Vec2 direction{0};
};

class PlaytestTest : public EngineTest {
 protected:
  PlaytestTest() {
    Assemble([&] {
      Showcase::Build();
      walker->SetTag("Player");
      const auto base = Named(FindObjectOnCanvas("joystick_base"), "Joystick");
      // The Stick gets its drags through this image, so the image must take the pointer.
      base->Get<Image>()->takesPointer = true;
      base->Add<Stick>()->walker = walker;
    });
    Step();
  }

  static Ref<SceneObject> FindObjectOnCanvas(std::string_view name) {
    return FindInScene<Canvas>(true)->GetObject()->FindChild(name);
  }

  // The complaint, if there is one.
  std::string Play(const std::string& text) {
    std::istringstream lines(text);
    try {
      script.Run(lines, "test");
      return "";
    } catch (const Failure& failure) {
      return failure.what();
    }
  }

  // Exists before the constructor's body runs, which tags it and hands it to the Stick.
  Ref<SceneObject> walker = SceneObject::Create("Walker");
  Player player{runtime};
  Script script{player};
};

// The price $14K is on the last of the shop's fourteen cards, outside the visible part of the
// list. It is therefore not on the screen until the tap has scrolled to it.
TEST_F(PlaytestTest, AScriptTapsTypesAndReadsTheScreen) {
  EXPECT_EQ(Play(R"(# The world's labels count until something opaque hides them.
                    expect-text Rookie
                    expect-text Xem Quảng Cáo

                    tap OpenSettings  # by name
                    wait-text "Version 1.0" 1
                    expect-no-text Rookie
                    tap SettingsPopup/Name
                    type "Mog #1"
                    key enter
                    expect-text "Mog #1"
                    tap Close
                    tap Shop
                    expect-not-tappable Buy
                    expect-no-text $14K
                    tap $14K
                    expect-text $14K
                    monkey 20)"),
            "");
}

TEST_F(PlaytestTest, AFailedLineIsReportedWithItsNumber) {
  script.Define("break", [](Arguments) { ReportFault("broken"); });
  const std::pair<const char*, const char*> cases[] = {
      {"wait 1\n\nfly", "test:3: fly: There is no such command"},
      {"wait soon", "\"soon\" is not a number"},
      {"hold W", "An argument is missing"},
      {"key Hyper", "There is no key"},
      {"expect-text Nowhere", "is not on the screen"},
      {"expect-no-text Shop", "is on the screen"},
      {"wait-text Nowhere 0.5", "\"Nowhere\" did not appear within 0.5 s"},
      {"tap Close", "nothing to tap"},
      {"walk-to Nowhere", "no active object"},
      {"walk-to 20 0", "short of its goal"},
      {"break", "test:1: break: The engine reported a fault"},
      {"tap OpenShop\ntap Attack", "test:2: tap Attack: \"Attack\" is covered by"},
  };
  for (const auto& [text, complaint] : cases) EXPECT_THAT(Play(text), HasSubstr(complaint));
  // The break command raised its fault on purpose, and left untaken it would fail the test in the
  // fixture's destructor.
  TakeFaults();
}

TEST_F(PlaytestTest, AWalkGoesRoundWallsToTheNearestObjectOfThePath) {
  SceneObject::Create("Ground")->Add<NavSurface>(Rect{Vec2{-10}, Vec2{10}}, std::vector{WALL}, 0.5f);
  const auto base = SceneObject::Create("Base");
  SceneObject::Create("Pad", nullptr, {1, 0});
  SceneObject::Create("Pad", base, {-9, 9});
  // The pad at (1, 0) is the closest but does not belong to Base. Of the two that do, this one is
  // 6 units from the origin and the one at (-9, 9) about 12.7, so the walk must end here, behind
  // the wall.
  const auto goal = SceneObject::Create("Pad", base, {6, 0});
  EXPECT_EQ(Play("walk-to Base/Pad\nwait 1"), "");
  EXPECT_LT(Distance(walker->Position(), goal->Position()), 0.4);
}

}  // namespace
}  // namespace Playtest

/*
 * Sends input faster or at worse moments than a careful player would: double taps, two buttons
 * within one frame, keys during an ad, and mark-up typed as a name. Raw `Finger` taps are used
 * where timing matters, and the patient `tester` for the rest.
 */
#include "game/support/ShopTest.h"
#include "game/ui/popups/LuckyWheelPopup.h"
#include "playtest/Finger.h"

namespace Kettlemoor {
namespace {

class BadInputTest : public ShopTest {
 protected:
  static Vec2 PixelOf(std::string_view name) { return Playtest::Sight::Find(name).value().openPixel.value(); }
  static size_t OpenPopups() { return FindAllInScene<Popup>().size(); }

  // Quicker than `tester` ever taps, which waits for things to come to rest.
  void TapTwice(std::string_view name, int framesApart) {
    // The pixel is looked up once, so the second tap lands there even if the first has covered the
    // button or taken it away.
    const Vec2 pixel = PixelOf(name);
    for (int tap = 0; tap < 2; ++tap) {
      Playtest::Finger{0, pixel};
      Step(framesApart);
    }
    Step();
  }
};

TEST_F(BadInputTest, ADoubleTapOpensAndClosesOnePopup) {
  for (const int frames : {0, 1, 4}) {
    for (const char* button : {"Rebirth", "Shop", "Spin", "Skin", "Pet", "Gallery", "Settings"}) {
      SCOPED_TRACE(fmt::format("{}, {} frames apart", button, frames));
      TapTwice(button + std::string("Button"), frames);
      RunFor(0.4);
      ASSERT_EQ(OpenPopups(), 1u);
      TapTwice("Close", frames);
      RunFor(0.4);
      ASSERT_EQ(OpenPopups(), 0u);
    }
  }
}

TEST_F(BadInputTest, ADoubleTapOnAnAdButtonIsOneRequest) {
  tester.Tap("ShopButton");
  for (const int frames : {0, 1, 4}) {
    RunFor(4);
    const int stock = GameData::I()->GetBoosterAmount(BoosterType::Shield);
    TapTwice("Shield/BuyWithAd", frames);
    FinishAd();
    EXPECT_EQ(GameData::I()->GetBoosterAmount(BoosterType::Shield), stock + 1) << frames;
  }
  EXPECT_EQ(Logged("is not show"), 0);  // A refused second request would say "Reward failed".
}

TEST_F(BadInputTest, ASpinTappedAsTheWheelClosesIsNotLost) {
  Open<LuckyWheelPopup>();
  const Vec2 close = PixelOf("Close"), spin = PixelOf("Spin");
  // Both pixels were found while the wheel was open, and no frame runs between the taps. The spin
  // must neither start nor use up the free spin.
  for (const Vec2& pixel : {close, spin}) Playtest::Finger{0, pixel};
  RunFor(4);
  EXPECT_EQ(OpenPopups(), 0u);
  EXPECT_TRUE(GameData::I()->IsSpinAvailable());
}

TEST_F(BadInputTest, KeysDoNothingBehindAnAd) {
  const Ref<MogwickEntity> creature = Put(Home(), 0, 10);
  Teleport(Me(), creature->Position());
  RunFor(2);
  tester.Tap("InteractButton");
  tester.Tap("SellWithAd");
  tester.WaitForText("Reward in");
  // The player stands at a creature and holds one shield, so a key that got through could act on
  // either. Both must be unchanged.
  for (const Key key : {Key::E, Key::Digit1}) tester.Press(key);
  EXPECT_TRUE(creature);
  EXPECT_EQ(GameData::I()->GetBoosterAmount(BoosterType::Shield), 1);
}

TEST_F(BadInputTest, ANameIsNeverReadAsMarkUp) {
  tester.Tap("SettingsButton");
  tester.Tap("NameField");
  // The name mixes a colour tag, format braces and a percent sign, and has to reach the base's
  // sign letter for letter.
  tester.Type("<color=#0000>{}%");
  tester.Press(Key::Enter);
  tester.Tap("OkButton");
  RunFor(0.5);
  EXPECT_TRUE(tester.Sees("<color=#0000>{}%'s Base"));
}

}  // namespace
}  // namespace Kettlemoor

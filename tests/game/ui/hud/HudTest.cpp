/*
 * Drives the running game and compares what the screen shows with the state behind it: clock,
 * booster, interaction button, joystick, waypoint and shop stand. Opponents are not frozen here.
 * Where a test needs a certain situation, it sets the base, the timer or the player's position
 * itself and then lets some frames pass, because the screen follows the state with a delay.
 */
#include "app/monitor/GameData.h"
#include "engine/platform/Screen.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/mogwick/MogwickSpawner.h"
#include "game/support/GameTest.h"
#include "game/ui/hud/BoosterButton.h"
#include "game/ui/hud/UIManager.h"
#include "game/ui/hud/VirtualJoystick.h"
#include "game/ui/hud/WaypointIndicator.h"
#include "game/ui/popups/PetShopPopup.h"
#include "game/ui/popups/SellMogwickPopup.h"

namespace Kettlemoor {
namespace {

class HudTest : public GameTest {
 protected:
  void SetUp() override { StartGame(); }

  // The interaction button's text once the player stands there; empty while it is hidden.
  std::string OfferAt(Vec2 place) {
    // The player is moved directly, without walking. The wait gives the button time to notice what
    // is near.
    Me()->GetObject()->SetPosition(place);
    RunFor(0.3);
    return tester.CanTap("InteractButton") ? UIManager::I()->interactionText->Text() : "";
  }
};

TEST_F(HudTest, TheClockHasHoursAndACountdownStopsAtZero) {
  GameData::I()->SetGameStartTime();
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, hence "01:02:05".
  SimulateWallClock(DateTime::UtcNow().AddSeconds(3725));
  Session()->RestartGame();
  const Ref<MogwickSpawner> carpet = Session()->mogwickSpawner;
  carpet->SetEnabled(false);
  // The timer is far past its limit, and the disabled spawner keeps it there. The countdown must
  // read zero and not a negative time.
  carpet->_legendaryTimer = 100'000;
  Step();
  EXPECT_TRUE(tester.Sees("01:02:05"));
  EXPECT_TRUE(tester.Sees("Spawn Legendary in 00:00"));
}

TEST_F(HudTest, ADeviceIsNamedWithinTheTolerance) {
  const Ref<UIManager> hud = UIManager::I();
  // The ratio is height over width, so 500 by 1000 gives 2. "Near" at 2.01 wins over "Exact"
  // because the first entry within the tolerance is taken, not the closest; "Far" at 2.03 is
  // outside it. Turned round, the ratio is 0.5 and matches none.
  hud->canvasFollowDevice->Resolutions = {{"Far", 2.03f}, {"Near", 2.01f}, {"Exact", 2}};
  EXPECT_EQ(hud->GetDeviceNameByResolution(500, 1000), "Near");
  EXPECT_EQ(hud->GetDeviceNameByResolution(1000, 500), "Unknown Device");
  EXPECT_EQ(hud->GetDeviceNameByResolution(0, 500), "Invalid Resolution");
}

TEST_F(HudTest, ABoosterShowsItsStockCooldownAndLock) {
  const Ref<BoosterButton> shield = UIManager::I()->shieldButtonData;
  RunFor(1.5);
  EXPECT_TRUE(shield->amountObj->IsActiveSelf());
  tester.Tap("ShieldButton");
  Step(2);
  // The tap used the last shield, so the ad icon takes the place of the amount while the cooldown
  // keeps the button from being tapped.
  EXPECT_FALSE(shield->amountObj->IsActiveSelf());
  EXPECT_TRUE(shield->adIcon->IsActiveAndEnabled());
  EXPECT_TRUE(shield->cooldownText->IsActiveAndEnabled());
  EXPECT_FALSE(tester.CanTap("ShieldButton"));

  tester.Tap("TrapButton");
  tester.WaitForText("Booster is locked");
}

TEST_F(HudTest, TheInteractionButtonFollowsWhatIsNear) {
  const Ref<PlayerBase> other = Session()->GetPlayerBase(7);
  // The other base is emptied first, so that `mogwicks.at(0)` is surely the creature spawned here.
  other->ResetBase();
  other->UpdateSlotLockStates();
  other->SpawnMogwick(other->GetEmptySlot(), 1);
  Home()->SpawnMogwick(Home()->GetEmptySlot(), 2);
  other->UnlockBase();

  EXPECT_EQ(OfferAt(Home()->mogwicks.at(0)->Position()), "SELL");
  tester.Tap("InteractButton");
  EXPECT_TRUE(UISystem::I()->IsShowing<SellMogwickPopup>());
  // The tap only opens the popup, and nothing is sold yet.
  EXPECT_EQ(Home()->CurrentSlots(), 1);
  UISystem::I()->HideAllPanels();

  EXPECT_EQ(OfferAt(other->mogwicks.at(0)->Position()), "STEAL");
  tester.Tap("InteractButton");
  RunFor(0.2);
  EXPECT_TRUE(Me()->isCarrying);
  EXPECT_FALSE(tester.CanTap("InteractButton"));
  // The same spot offered "SELL" before. With a creature in the player's arms it offers nothing.
  EXPECT_EQ(OfferAt(Home()->mogwicks.at(0)->Position()), "");
}

TEST_F(HudTest, TheStickFollowsTheThumbAndNeverPushesHarderThanOne) {
  const Ref<VirtualJoystick> stick = FindInScene<VirtualJoystick>();
  const Vec2 rest = stick->background->GetObject()->Position();
  const Vec2 thumb = rest + Vec2{40, 90};
  stick->OnPointerDown({.position = thumb});
  EXPECT_LT(Distance(stick->background->GetObject()->Position(), thumb), 0.01f);
  // The corner is farther from the centre than the edges are, so this pull has to be cut back to
  // length one.
  stick->OnDrag({.position = stick->background->ScreenRect().max});
  EXPECT_NEAR(Length(stick->Direction()), 1, 1e-5);

  stick->OnPointerUp({});
  EXPECT_FALSE(stick->UseJoystick());
  EXPECT_LT(Distance(stick->background->GetObject()->Position(), rest), 0.01f);
}

TEST_F(HudTest, TheWaypointPointsHomeFromTheEdgeOnceFarEnough) {
  const Ref<WaypointIndicator> waypoint = UIManager::I()->waypointIndicator;
  RunFor(0.3);
  EXPECT_FALSE(waypoint->txtDistance->IsActiveAndEnabled());

  waypoint->SetMinDistance(5);
  // The unrounded distance picks the format: 9.96 is below ten and keeps a decimal, giving
  // "10.0m", while 10.4 and 11.6 are rounded to whole metres.
  for (const auto& [distance, text] : {std::pair{9.96f, "10.0m"}, {10.4f, "10m"}, {11.6f, "12m"}}) {
    OfferAt(Home()->Position() - Vec2{0, distance});
    EXPECT_EQ(waypoint->txtDistance->Text(), text);
  }
  // Home is straight up from the player, so the marker sits at half the width and 150 below the
  // full height.
  EXPECT_LT(Distance(waypoint->Position(), {Screen::Width() / 2, Screen::Height() - 150}), 1);
}

TEST_F(HudTest, AStandHoldsThePlayerUntilItsPopupIsHidden) {
  const int layer = Me()->GetObject()->Layer();
  tester.WalkTo("ShopPetMat");
  ASSERT_TRUE(UISystem::I()->IsShowing<PetShopPopup>());
  EXPECT_FALSE(Me()->EnableKeyboardInput());
  EXPECT_NE(Me()->GetObject()->Layer(), layer);

  UISystem::I()->HidePanel<PetShopPopup>();
  RunFor(1);
  EXPECT_FALSE(UISystem::I()->IsShowing<PetShopPopup>());  // Though the player is still on the mat.
  EXPECT_TRUE(Me()->EnableKeyboardInput());
  EXPECT_EQ(Me()->GetObject()->Layer(), layer);
}

}  // namespace
}  // namespace Kettlemoor

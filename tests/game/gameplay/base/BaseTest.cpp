/*
 * These tests run a base in a live world with the player's base, an opponent's base and simulated
 * time. They cover what a slot earns and pays out, how a base locks and unlocks, and who passes
 * its door and zone. The last two follow creatures that are reset or sold while walking or being
 * carried. Most steps move a character with Teleport, let time pass with RunFor and then read the
 * state of the base, so the order of moves and waits is part of each test.
 */
#include <climits>

#include "engine/render/WorldLabel.h"
#include "game/gameplay/base/GreenStand.h"
#include "game/gameplay/base/LaserDoor.h"
#include "game/support/WorldTest.h"
#include "game/ui/popups/LockBasePopup.h"

namespace Kettlemoor {
namespace {

using BaseTest = WorldTest;

TEST_F(BaseTest, IncomeRoundsHalfToEvenAndSaturates) {
  const auto slot = Home()->slots[0];
  const auto creature = Put(Home(), 0, 1);
  // The products are 4.5, 7.5 and 16.5, which go to the even neighbours 4, 8 and 16. The last one
  // is an exact half only in float arithmetic: 1.1f lies slightly above 1.1, so a double product
  // would exceed 16.5 and round to 17.
  for (const auto& [multiplier, rate, income] : {std::tuple{1.5f, 3, 4}, {1.5f, 5, 8}, {1.1f, 15, 16}}) {
    Home()->cashMultiplier = multiplier;
    creature->data.moneyPerSecond = rate;
    slot->UpdateMoneyPerSecond();
    EXPECT_EQ(slot->moneyPerSecond, income);
  }
  // The income of 16 from the last round still applies, and 2.2 seconds hold two payments, which
  // makes 32.
  RunFor(2.2);
  EXPECT_EQ(slot->totalMoneyText->Text(), "$32");
  // One more payment of 16 would pass INT_MAX, so the total has to stop there and not wrap round.
  slot->SetTotalMoneyGenerated(INT_MAX - 1);
  RunFor(1);
  EXPECT_EQ(slot->totalMoneyGenerated, INT_MAX);
}

TEST_F(BaseTest, PadPaysItsOwnerOnceAndSavesThat) {
  const auto slot = Home()->slots[2];
  // Without income the sum on the pad changes only when the test sets it or the pad pays out.
  Put(Home(), 2, 1)->data.moneyPerSecond = 0;
  slot->UpdateMoneyPerSecond();
  slot->SetTotalMoneyGenerated(120);
  // Saving 120 first gives the later check for a saved 0 something to detect.
  Session()->SavePlayerData();

  Teleport(Rival(), slot->greenStand->Position());
  EXPECT_EQ(slot->totalMoneyGenerated, 120);
  Teleport(Rival(), Vec2{0});
  Teleport(Me(), slot->greenStand->Position());
  EXPECT_EQ(GameData::I()->GetCurrency("Money"), 1120);
  EXPECT_EQ(GameData::I()->GetSlotMoneyGenerated(2), 0);

  // The player is still standing on the pad, so this new sum has to stay unpaid.
  slot->SetTotalMoneyGenerated(30);
  RunFor(0.5);
  EXPECT_EQ(Wallet()->money, 1120) << "It pays only on entering";
}

TEST_F(BaseTest, LockCountsDownAndOpensTheDoor) {
  Home()->UnlockBase();
  Home()->LockBaseByDuration(76);
  RunFor(0.5);
  // Locking a base that is already locked must leave its countdown alone. Of 76 seconds 75.5
  // remain, shown as 01:15 because the fraction is dropped.
  Home()->LockBase();
  EXPECT_EQ(Home()->textTime->Text(), "01:15");
  EXPECT_EQ(Home()->laserDoor->GetObject()->LocalScale().x, 1);
  RunFor(76);
  EXPECT_FALSE(Home()->isLocked);
  EXPECT_FALSE(Home()->textTime->GetObject()->IsActiveSelf());
  EXPECT_EQ(Home()->laserDoor->GetObject()->LocalScale().x, 0);
}

TEST_F(BaseTest, SwitchLocksForAnOpponentAndAsksThePlayer) {
  Home()->UnlockBase();
  RivalBase()->UnlockBase();
  // The opponent visits the player's switch before its own. The check that Home() is unlocked
  // comes after the player's own visit too, so it covers both: neither step may lock that base.
  Teleport(Rival(), PlaceOf(Home(), "Switch"));
  Teleport(Rival(), PlaceOf(RivalBase(), "Switch"));
  EXPECT_TRUE(RivalBase()->isLocked);
  Teleport(Me(), PlaceOf(Home(), "Switch"));
  EXPECT_FALSE(Home()->isLocked);
  ASSERT_TRUE(RunUntil([&] { return tester.CanTap("LockButton"); }));
  FindInScene<LockBasePopup>()->OnLockByADButtonPressed();
  EXPECT_EQ(Home()->LockTimeRemaining(), 120);
}

TEST_F(BaseTest, ClosedDoorHoldsEvenABoostedIntruder) {
  for (const auto& base : {RivalBase(), Session()->GetPlayerBase((Session()->localPlayerId + 1) % 4)}) {
    const Vec2 door = PlaceOf(base, "Door");
    // Inwards is away from y = 0, so a door at a positive y is entered upwards and one at a
    // negative y downwards.
    const Vec2 inwards{0, door.y > 0 ? 1 : -1};
    Teleport(Me(), door - inwards * 3.0f);
    Me()->ApplySpeedBoost(10);
    tester.Steer(inwards, 4);
    // A smaller distance from y = 0 than the door's means that four seconds of pushing at boosted
    // speed did not get through.
    EXPECT_LT(std::abs(Me()->Position().y), std::abs(door.y));

    base->UnlockBaseByAD();
    tester.Steer(inwards, 0.6);
    EXPECT_GT(std::abs(Me()->Position().y), std::abs(door.y) + 1);
  }
}

TEST_F(BaseTest, ZoneDrawsBackOnlyAnIntruderWhoWasInsideWhenItLocked) {
  const Vec2 caught = PlaceOf(RivalBase(), "Zone");
  const Vec2 away = caught + Vec2{0, 3};
  // The base is locked already, so someone who arrives now must not be moved.
  Teleport(Me(), away);
  RunFor(1);
  EXPECT_LT(Distance(Me()->Position(), away), 0.01f);

  RivalBase()->UnlockBase();
  Teleport(Me(), caught);
  tester.Steer({0, 1}, 0.5);
  // The walk on the unlocked base is the yardstick for the same walk after locking, which keeps
  // the test free of any speed figure.
  const float freeWalk = Distance(Me()->Position(), caught);
  RunFor(1);
  Teleport(Me(), caught);
  RivalBase()->LockBase();
  tester.Steer({0, 1}, 0.5);
  // The limits are 80% and 100% of the free walk: slowed, but still able to move.
  EXPECT_NEAR(Distance(Me()->Position(), caught), freeWalk * 0.9f, freeWalk * 0.1f) << "A drag, not a wall";
  RunFor(10);
  EXPECT_LT(Distance(Me()->Position(), caught), 0.05f);
}

TEST_F(BaseTest, UnlockPointOpensABaseOnlyAfterAWholeAd) {
  RunFor(5);
  Teleport(Me(), PlaceOf(RivalBase(), "UnlockPoint"));
  tester.Tap("InteractButton");
  tester.WaitForText("Reward in");
  tester.Tap("AdClose");
  tester.WaitForText("Reward failed");
  EXPECT_TRUE(RivalBase()->isLocked);

  RunFor(5);
  tester.Tap("InteractButton");
  tester.WaitForText("Reward earned!");
  // Earning the reward is not enough; the base opens once the reward is collected.
  EXPECT_TRUE(RivalBase()->isLocked);
  tester.Tap("AdCollect");
  EXPECT_TRUE(RunUntil([] { return !RivalBase()->isLocked; }, 2));
}

TEST_F(BaseTest, ResetKeepsTheSlotOfAWalkingPurchase) {
  const auto walker = ReleaseOnCarpet(1);
  walker->Interact(Me());
  Home()->ResetBase();
  // The slot is reserved while the creature walks, so the reset must not offer it to another one.
  EXPECT_NE(Home()->GetEmptySlot(), walker->targetSlot);
  ASSERT_TRUE(RunUntil([&] { return !walker->isMovingToBase; }, 30));
  EXPECT_EQ(Home()->slots[0]->currentMogwick, walker);
}

TEST_F(BaseTest, AThiefLetsGoOfACreatureThatIsResetOrSold) {
  Put(Home(), 0, 1)->Interact(Rival());
  ASSERT_TRUE(Rival()->isCarrying);
  Home()->ResetBase();
  EXPECT_FALSE(Rival()->isCarrying);
  EXPECT_EQ(GameData::I()->OwnedMogwickIds().Count(), 0);

  const auto sold = Put(RivalBase(), 0, 1);
  sold->Interact(Me());
  ASSERT_TRUE(Me()->isCarrying);
  RivalBase()->RemoveMogwick(sold);
  EXPECT_FALSE(Me()->isCarrying);
  EXPECT_TRUE(RivalBase()->slots[0]->isEmpty);
}

}  // namespace
}  // namespace Kettlemoor

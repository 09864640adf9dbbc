/*
 * These tests follow creatures from the carpet into a base and on to a sale or a theft. Interact
 * does the work in most of them, and its effect depends on who calls it and where the creature is:
 * it buys from the carpet, sells for the owner and steals for anyone else. The tests then check
 * money, slots, ownership and saved data together, since these have to change as one. The last two
 * look at the spawner, setting its timers and speed directly to avoid long waits.
 */
#include <cstdio>

#include "engine/render/WorldLabel.h"
#include "game/support/WorldTest.h"

namespace Kettlemoor {
namespace {

using CreatureTest = WorldTest;

TEST_F(CreatureTest, BuyingNeedsMoneyAndRoom) {
  const auto creature = ReleaseOnCarpet(1);
  const int price = creature->data.baseCost;
  // One short of the price has to be refused; the exact price is enough later on.
  Wallet()->SetMoney(price - 1);
  creature->Interact(Me());
  EXPECT_FALSE(creature->ownerBase);

  Wallet()->SetMoney(price);
  // With each slot taken, the purchase must fail for lack of room and leave the money untouched.
  for (int slot = 0; slot < Home()->maxSlots; ++slot) Put(Home(), slot, 2);
  creature->Interact(Me());
  EXPECT_FALSE(creature->ownerBase);
  EXPECT_EQ(Wallet()->money, price);

  const auto sold = Home()->slots[4]->currentMogwick;
  const int proceeds = sold->data.sellPrice;
  // The owner's Interact sells the creature, which frees slot 4 for the purchase on the next line.
  sold->Interact(Me());
  creature->Interact(Me());
  // The wallet held exactly the price, so after the sale and the purchase only the proceeds
  // remain.
  EXPECT_EQ(Wallet()->money, proceeds);
  EXPECT_TRUE(GameData::I()->IsMogwickUnlocked(1));
  // While the creature walks to its new base, the opponent must not be able to take it.
  EXPECT_FALSE(creature->CanInteract(Rival()));
  ASSERT_TRUE(RunUntil([&] { return !creature->isMovingToBase; }, 30));
  EXPECT_FALSE(sold);
  EXPECT_EQ(GameData::I()->OwnedMogwickIds()[4], 1);
}

TEST_F(CreatureTest, WhatWasJustSoldOrPooledCannotBeBought) {
  const auto sold = Put(RivalBase(), 0, 1);
  sold->Interact(Rival());
  // No time passes between the two calls, so the sold creature may still exist here and has to
  // refuse by itself.
  sold->Interact(Me());

  const auto pooled = ReleaseOnCarpet(1);
  ASSERT_TRUE(RunUntil([&] { return !pooled->GetObject()->IsActiveSelf(); }, 33));
  pooled->Interact(Me());
  // The starting money and the full number of free slots show that neither call bought anything.
  EXPECT_EQ(Wallet()->money, 1000);
  EXPECT_EQ(Home()->AvailableSlots(), Home()->maxSlots);
}

TEST_F(CreatureTest, StealPausesTheSlotUntilItIsDroppedOrBroughtHome) {
  const auto slot = Home()->slots[1];
  const auto creature = Put(Home(), 1, 3);
  slot->SetTotalMoneyGenerated(40);
  creature->Interact(Rival());
  RunFor(1.5);
  EXPECT_TRUE(tester.Sees("Your mogwick was stolen by " + Rival()->playerName));
  // A slot earns once a second, so 1.5 seconds without a change show that it is paused.
  EXPECT_EQ(slot->totalMoneyGenerated, 40);

  Rival()->DropMogwick();
  RunFor(1.5);
  EXPECT_GT(slot->totalMoneyGenerated, 40);

  creature->Interact(Rival());
  // Carrying the loot past the victim's entrance must not count as bringing it home; only the
  // thief's own entrance does.
  Teleport(Rival(), PlaceOf(Home(), "Entrance") + Vec2{0, 0.7f});
  EXPECT_TRUE(Rival()->isCarrying);
  Teleport(Rival(), PlaceOf(RivalBase(), "Entrance"));
  EXPECT_FALSE(Rival()->isCarrying);
  EXPECT_EQ(creature->ownerBase, RivalBase());
  EXPECT_EQ(creature->GetObject()->WorldScale(), Vec2{1});
  EXPECT_TRUE(slot->isEmpty);
  EXPECT_TRUE(Home()->mogwicks.empty());
  EXPECT_EQ(GameData::I()->OwnedMogwickIds().Count(), 0);
}

TEST_F(CreatureTest, PlayerStealsOneAtATimeAndIsRewardedAtHome) {
  const auto first = Put(RivalBase(), 0, 10);
  const auto second = Put(RivalBase(), 1, 11);
  first->Interact(Me());
  // The player already carries the first creature, so this call must leave the second with its
  // owner.
  second->Interact(Me());
  EXPECT_EQ(second->ownerBase, RivalBase());
  EXPECT_FALSE(second->isBeingCarried);

  Teleport(Me(), Vec2{0});
  Teleport(Me(), PlaceOf(Home(), "Entrance"));
  tester.WaitForText("Steal Success");
  EXPECT_EQ(GameData::I()->OwnedMogwickIds(), (Dict<int, int>{{0, 10}}));
  EXPECT_TRUE(GameData::I()->IsMogwickUnlocked(10));
  EXPECT_EQ(RivalBase()->mogwicks, std::vector{second});
}

TEST_F(CreatureTest, LabelsAndSparkleFollowTheRecord) {
  const auto creature = Put(Home(), 0, 1001);
  EXPECT_EQ(creature->typeText->Text(), "💎DIAMOND💎");
  EXPECT_TRUE(creature->fxBlingObj->IsActiveSelf());

  // This is a copy, so the changes below do not reach the shared table.
  MogwickData::Data record = *GameConfig::I()->mogwickDatas.GetMogwickById(17);
  record.baseCost = 999'999;
  record.moneyPerSecond = 12;
  creature->ChangeMogwick(record);
  EXPECT_EQ(creature->rarityText->Text(), "(E)");
  // 999,999 is shown in thousands with one decimal, and 999.999 rounds up to 1000.0 without moving
  // on to a larger unit.
  EXPECT_EQ(creature->priceText->Text(), "$1000.0K");
  EXPECT_EQ(creature->priceText->GetColor(), (Color{1, 0.5f, 0}));
  EXPECT_EQ(creature->incomeText->Text(), "$12/s");
  EXPECT_FALSE(creature->fxBlingObj->IsActiveSelf());
}

TEST_F(CreatureTest, CarpetPoolsWhatNobodyBuysAndForcesRareOnes) {
  const auto spawner = Session()->mogwickSpawner;
  const auto unsold = ReleaseOnCarpet(1);
  RunFor(0.1);
  EXPECT_EQ(unsold->GetCurrentAnimationIndex(), MogwickEntity::movingAnimationindex);
  EXPECT_TRUE(RunUntil([&] { return !unsold->GetObject()->IsActiveSelf(); }, 33));

  const auto onCarpet = [](MogwickRarity rarity) {
    return std::ranges::any_of(FindAllInScene<MogwickEntity>(), [&](auto each) { return each->data.rarity == rarity; });
  };
  // At 500 only the legendary timer is due. Its creature must appear within the wait and reset
  // that timer alone, while the mythic one runs on past 500.
  spawner->_legendaryTimer = spawner->_mythicTimer = 500;
  RunFor(3.1);
  EXPECT_TRUE(onCarpet(MogwickRarity::Legendary));
  EXPECT_LT(spawner->_legendaryTimer, 4);
  EXPECT_GT(spawner->_mythicTimer, 500);

  spawner->_legendaryTimer = spawner->_mythicTimer = 900;
  RunFor(3.1);
  EXPECT_TRUE(onCarpet(MogwickRarity::Mythic));
  // A mythic creature resets both timers. Each can then have counted 3.1 seconds at most, so their
  // sum stays below 8.
  EXPECT_LT(spawner->_legendaryTimer + spawner->_mythicTimer, 8);
  EXPECT_NE(spawner->GetTimerInfo().find("(Gold: 0, Diamond: 0)"), std::string::npos) << "None at level 1";
}

TEST_F(CreatureTest, VariantsGrowCommonerWithTheBaseLevel) {
  const auto spawner = Session()->mogwickSpawner;
  spawner->spawnInterval = 0.001f;  // One in each frame, and at once gone again.
  spawner->moveSpeed = 1000;
  RunFor(3.1);
  for (const auto& [level, gold, diamond] : {std::tuple{1, 0.0, 0.0}, {2, 0.3, 0.05}, {5, 0.3, 0.2}, {7, 0.35, 0.3}}) {
    GameData::I()->SetCurrentBaseLevel(level);
    // Each level is measured on its own, so the counts of the previous one have to go first.
    spawner->ResetSpawnCounters();
    Step(800);
    const std::string info = spawner->GetTimerInfo();
    double total = 0, golds = 0, diamonds = 0;
    // Reads the three numbers back from text such as "Counter: 800 (Gold: 240, Diamond: 40", which
    // would give shares of 0.3 and 0.05.
    std::sscanf(info.c_str() + info.find("Counter"), "Counter: %lf (Gold: %lf, Diamond: %lf", &total, &golds,
                &diamonds);
    // The margin is a fifth of the expected share, so 0.3 allows 0.06 either way. At level 1 both
    // margins are 0, and a single gold or diamond creature fails the test.
    EXPECT_NEAR(golds / total, gold, gold / 5) << info;
    EXPECT_NEAR(diamonds / total, diamond, level == 1 ? 0 : 0.04) << info;
  }
}

}  // namespace
}  // namespace Kettlemoor

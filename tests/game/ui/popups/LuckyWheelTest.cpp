/*
 * Spins the wheel with chosen prizes and follows each one from the draw through the stop under the
 * needle to the reward popup and the grant. Most tests open the wheel, set weights or the clock,
 * spin and wait for `RewardPopup`. The free spin, its cooldown and the daily count of ad spins
 * live in `GameData` and outlast the popup, so tests set them there and reopen the wheel to see
 * the effect.
 */
#include "game/support/ShopTest.h"
#include "game/ui/items/ItemRewardLuckyWheel.h"
#include "game/ui/popups/LuckyWheelPopup.h"
#include "game/ui/popups/RewardPopup.h"
#include "game/ui/popups/TriggerOpenPopup.h"

namespace Kettlemoor {
namespace {

using Prize = RewardLuckyWheelType;

class LuckyWheelTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    wheel = Open<LuckyWheelPopup>();
  }

  // The reward is closed before the wheel, and the clock is moved while the wheel is hidden, so
  // the new time is what it finds on opening.
  void Reopen(double secondsLater = 0) {
    Hide<RewardPopup>();
    RunFor(0.2);
    Hide<LuckyWheelPopup>();
    SimulateWallClock(DateTime::UtcNow().AddSeconds(secondsLater));
    wheel = Open<LuckyWheelPopup>();
  }
  void Rig(int slot, Prize type, int value) {
    // With all other weights at zero, the one slot of weight 1 is certain to be drawn.
    for (const auto& each : wheel->rewardLuckyWheelItems) each->percentage = 0;
    wheel->rewardLuckyWheelItems[slot]->SetPrize({type, value, 1});
  }
  void AwaitPrize() { ASSERT_TRUE(RunUntil(IsOpen<RewardPopup>)); }
  void SpinFor(int slot, Prize type, int value) {
    // A free spin is used up by spinning, so it is given back before each round. Rigging has to
    // follow the reopening, which can bring in another set of prizes.
    GameData::I()->SetIsSpinAvailable(true);
    Reopen();
    Rig(slot, type, value);
    tester.Tap("Spin");
    AwaitPrize();
    RunFor(0.4);
  }

  Ref<LuckyWheelPopup> wheel;
};

TEST_F(LuckyWheelTest, EverySlotStopsUnderTheNeedleAfterFifteenTicks) {
  for (int slot = 0; slot < 8; ++slot) SpinFor(slot, Prize::Cash, 1);
  // Each spin logs one match, so eight lines mean that all eight slots stopped where the draw
  // said.
  EXPECT_EQ(Logged("Match: True"), 8);
  EXPECT_EQ(Logged("with 15 sounds"), 8);
}

TEST_F(LuckyWheelTest, PrizesAreAnnouncedAndGranted) {
  Wallet()->SetMoney(0);
  SpinFor(0, Prize::Skin, 17);
  EXPECT_TRUE(tester.Sees("You got Sun Queen!"));
  EXPECT_TRUE(GameData::I()->IsSkinUnlocked(17));
  // Winning a skin unlocks it but does not put it on.
  EXPECT_NE(GameData::I()->EquippedSkinID(), 17);

  SpinFor(1, Prize::Diamond, 1500);
  // A Diamond prize is paid out as cash.
  EXPECT_TRUE(tester.Sees("You got 1.5K Cash!"));
  EXPECT_EQ(Wallet()->money, 1500);

  SpinFor(2, Prize::Mogwick, 26);
  EXPECT_TRUE(GameData::I()->IsMogwickUnlocked(26));
  RunFor(1);
  const auto creatures = FindAllInScene<MogwickEntity>();
  // Other creatures may be in the scene as well, so the prize is picked out by its state.
  const auto prize = std::ranges::find(creatures, MogwickEntityState::Reward, &MogwickEntity::currentState);
  ASSERT_NE(prize, creatures.end());
  EXPECT_EQ((*prize)->data.id, 26);
  EXPECT_EQ((*prize)->data.baseCost, 0);
  EXPECT_LT(Distance((*prize)->Position(), Session()->luckyWheelSpawnPoint->Position() + Vec2{0, 10}), 0.1f);

  // This closes the reward and then the wheel, so that the player can walk to the prize.
  Reopen();
  Hide<LuckyWheelPopup>();
  tester.WalkTo((*prize)->GetObject());
  tester.Tap("InteractButton");
  EXPECT_EQ((*prize)->ownerBase, Home());
  // The prize has a base cost of zero, so taking it leaves the 1500 as they were.
  EXPECT_EQ(Wallet()->money, 1500);
}

TEST_F(LuckyWheelTest, ADevelopersSpinGrantsItsPrizeAndSparesTheFreeSpin) {
  wheel->DebugTestSpecificSpin();
  AwaitPrize();
  EXPECT_EQ(Logged("Spin completed! Selected: Mogwick"), 1);
  EXPECT_EQ(Logged("Match: True"), 1);
  EXPECT_TRUE(GameData::I()->IsMogwickUnlocked(wheel->rewardLuckyWheelItems[1]->value));
  EXPECT_TRUE(GameData::I()->IsSpinAvailable());
}

TEST_F(LuckyWheelTest, TheDevelopersReportsDescribeTheWheel) {
  Rig(7, Prize::Cash, 5);
  wheel->DebugSpinToLastItem();
  AwaitPrize();
  wheel->DebugShowAdsSpinStatus();
  wheel->DebugShowPercentages();
  wheel->DebugWheelSetup();
  wheel->DebugAutoCalibrateWheel();
  wheel->DebugTestCounterClockwise();
  wheel->DebugTestWeightedRandom();
  // Eight items share 360 degrees, 45 each. Item 2 at 60 needs 30 more to reach the needle at 90.
  // Slot 7 alone has a weight, so it gets all 1000 test draws, and the total is its own 1.0%.
  for (const char* line :
       {"Remaining Spins: 3", "Item 7: Cash (Value: 5) - 1.0%\nTotal: 1.0%", "Angle per item: 45.0°",
        "Nearest to the needle: Item 7", "Item 2: 60.0°, Needle: 90.0°, Rotation: 30.0°", "Actual 100.0% (1000)"}) {
    EXPECT_EQ(Logged(line), 1) << line;
  }
}

TEST_F(LuckyWheelTest, TheStandThrowsCoinsForCashAndConfettiForASkin) {
  const auto stands = FindAllInScene<TriggerOpenPopup>();
  const auto stand = *std::ranges::find(stands, PopupType::SpinWheel, &TriggerOpenPopup::popupType);
  SpinFor(0, Prize::Cash, 1);
  EXPECT_GT(stand->moneyEffect.at(0)->ParticleCount(), 0);
  EXPECT_EQ(stand->confettiEffect.at(0)->ParticleCount(), 0);
  SpinFor(0, Prize::Skin, 1);
  // The coins of the first prize must be gone by the time the second is shown.
  EXPECT_EQ(stand->moneyEffect.at(0)->ParticleCount(), 0);
  EXPECT_GT(stand->confettiEffect.at(0)->ParticleCount(), 0);
}

TEST_F(LuckyWheelTest, TheDrawFollowsTheWeights) {
  Rig(0, Prize::Cash, 1);
  // Weights of 1 and 3 give slot 2 three quarters of the draws, 1500 of 2000. The standard
  // deviation is about 19, so a margin of 80 leaves room for chance.
  wheel->rewardLuckyWheelItems[2]->percentage = 3;
  std::array<int, 8> wins{};
  for (int draw = 0; draw < 2000; ++draw) ++wins[wheel->GetWeightedRandomIndex()];
  EXPECT_EQ(wins[0] + wins[2], 2000);
  EXPECT_NEAR(wins[2], 1500, 80);
}

TEST_F(LuckyWheelTest, EachShippedWheelOffersTheCreatureThatOpensTheNext) {
  for (const int key : {26, 126, 1026}) {
    EXPECT_TRUE(std::ranges::any_of(wheel->rewardLuckyWheelItems, [&](const auto& slot) {
      return slot->rewardLuckyWheelType == Prize::Mogwick && slot->value == key && slot->percentage > 0;
    })) << key;
    // Unlocking the creature just found makes the next opening load the following wheel, where the
    // next id is looked for. A weight above zero is required because a slot without one is never
    // drawn.
    GameData::I()->UnlockMogwick(key);
    Reopen();
  }
  EXPECT_EQ(Logged("Successfully loaded remote config data for spinWheelId: 3"), 1);
  EXPECT_EQ(Logged("Cannot find"), 0);
}

TEST_F(LuckyWheelTest, HiddenInMidSpinItCanSpinAgain) {
  tester.Tap("Spin");
  // The popup refuses to close by itself during a spin. `Reopen` hides it through the panel system
  // all the same, and the broken-off spin must not pay out later.
  wheel->ClosePopup();
  RunFor(1);
  ASSERT_TRUE(IsOpen<LuckyWheelPopup>());

  Reopen();
  RunFor(3);
  EXPECT_FALSE(IsOpen<RewardPopup>());
  tester.Tap("Spin");
  AwaitPrize();
}

TEST_F(LuckyWheelTest, ANewDayAndAnEndedCooldownShowAtTheNextOpening) {
  wheel->DebugForceCooldown();
  GameData::I()->SetAdsSpinCount(3);
  Reopen();
  EXPECT_FALSE(tester.CanTap("Spin"));
  EXPECT_FALSE(tester.CanTap("SpinWithAd"));
  // The button cannot be tapped any more, so the handler is called directly to get the message.
  wheel->OnSpinAdsClick();
  tester.WaitForText("You have used all 3 ads spins for today!");

  // 86'400 seconds are one day, enough to end the cooldown and to clear the count of ad spins.
  Reopen(86'400);
  EXPECT_TRUE(tester.CanTap("Spin"));
  EXPECT_TRUE(tester.Sees("Ready"));
  EXPECT_EQ(GameData::I()->AdsSpinCount(), 0);
}

TEST_F(LuckyWheelTest, AnAdSpinSparesAFreeSpinThatBecameReadyMeanwhile) {
  wheel->DebugForceCooldown();
  tester.Tap("SpinWithAd");
  FinishAd();
  ASSERT_TRUE(RunUntil([&] { return wheel->IsSpinning(); }));
  // The cooldown runs out while the wheel is still turning. The spin was paid for with an ad, so
  // it counts as one ad spin and leaves the free one alone.
  SimulateWallClock(DateTime::UtcNow().AddSeconds(wheel->CoolDownFreeSpin));
  AwaitPrize();
  EXPECT_TRUE(GameData::I()->IsSpinAvailable());
  EXPECT_EQ(GameData::I()->AdsSpinCount(), 1);
  EXPECT_FALSE(RewardPopup::isShowInterAd());
}

TEST_F(LuckyWheelTest, ASavedTimeMayBeADateAndAnUnreadableOneFreesTheSpin) {
  const auto reopenWith = [&](const std::string& time) {
    // The flag is cleared first, so only the saved time can make the spin available.
    GameData::I()->SetIsSpinAvailable(false);
    GameData::I()->SetLastSpinTime(time);
    Reopen();
    return tester.CanTap("Spin");
  };
  const DateTime noon = DateTime::From(2026, 5, 1, 12);
  SimulateWallClock(noon.AddSeconds(60));
  EXPECT_FALSE(reopenWith("2026-05-01 12:00:00"));
  // The date is written back as a number: its ticks plus the smallest 64-bit integer, which sets
  // the top bit and makes the value negative.
  EXPECT_EQ(GameData::I()->LastSpinTime(), std::to_string(noon.ticks + std::numeric_limits<int64_t>::min()));
  // "-1" is a number but not a usable time, so it frees the spin just as the empty text does.
  for (const char* unreadable : {"", "yesterday", "-1"}) EXPECT_TRUE(reopenWith(unreadable)) << unreadable;
}

}  // namespace
}  // namespace Kettlemoor

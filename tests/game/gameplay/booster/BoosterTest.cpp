/*
 * These tests use boosters as a player would and check their stock, cooldown, effects and ads,
 * then lay traps for owner and opponent. The fixture adds a BoosterSystem and a helper for armed
 * traps to the character tests. Effects run on simulated time, so the waits are chosen to fall
 * just before or just after an effect ends. Two tests restart the room in the middle of an effect
 * or an ad, to show that nothing carries over.
 */
#include "engine/skeleton/SkeletonRenderer.h"
#include "game/gameplay/ai/AIPlayerController.h"
#include "game/gameplay/booster/BoosterSystem.h"
#include "game/gameplay/booster/TrapController.h"
#include "game/scenes/BoosterTemplates.h"
#include "game/support/CharacterTest.h"

namespace Kettlemoor {
namespace {

// Each test starts once the shield can be used, and SetUp fails if that never happens. The traps
// belong to the player unless a test initialises them again.
class BoosterTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    boosters = player->Get<BoosterSystem>();
    ASSERT_TRUE(RunUntil([&] { return boosters->CanUseBooster(BoosterType::Shield); }));
  }

  Ref<TrapController> LayArmedTrap(Vec2 place) {
    const auto trap = Template(MakeTrap).Instantiate(nullptr, place)->Get<TrapController>();
    trap->Initialize(2, player->playerId);
    // The second of waiting lets the trap arm itself before a test steps on it.
    RunFor(1);
    return trap;
  }

  Ref<BoosterSystem> boosters;
};

TEST_F(BoosterTest, AUseTakesStockAndCoolsDownAndIsRefusedWhenLockedOrStunned) {
  EXPECT_FALSE(boosters->UseBooster(BoosterType::Speed));
  boosters->UnlockBooster(BoosterType::Speed);
  EXPECT_FALSE(boosters->IsBoosterUnlocked(BoosterType::Speed)) << "the base's level is too low";

  // With stock in hand the booster works, although unlocking it was refused just above.
  GameData::I()->SetBoosterAmount(BoosterType::Speed, 2);
  player->ApplyStun(0.5f);
  EXPECT_FALSE(boosters->UseBooster(BoosterType::Speed));
  RunFor(0.6);
  tester.Press(Key::Digit2);
  EXPECT_TRUE(player->hasSpeedBoost);
  // This use falls into the cooldown, so it must not take the second one from stock: 1 is left,
  // not 0.
  EXPECT_FALSE(boosters->UseBooster(BoosterType::Speed));
  EXPECT_EQ(GameData::I()->GetBoosterAmount(BoosterType::Speed), 1);

  RunFor(boosters->GetCooldownTime(BoosterType::Speed) + 0.1);
  EXPECT_FALSE(player->hasSpeedBoost);
  EXPECT_TRUE(boosters->UseBooster(BoosterType::Speed));
}

TEST_F(BoosterTest, ASecondUseRestartsTheEffectWithoutStackingIt) {
  const Skeleton& figure = player->Get<SkeletonRenderer>()->skeleton;
  // The uses start at 0 and 0.8 seconds and last one second each. At 1.6 seconds the first would
  // have run out, and only the restart keeps the effect going until 1.8. The further 0.3 seconds
  // below pass that end.
  for (int use = 0; use < 2; ++use) {
    boosters->ActivateShield(1);
    boosters->ActivateSpeed(1);
    RunFor(0.8);
  }
  // A speed of 2 and not 4 shows that the second use did not multiply the first.
  EXPECT_EQ(figure.timeScale, 2);
  player->TakeDamage(Vec2{0});
  EXPECT_NE(player->CurrentState(), PlayerState::Stunned);

  RunFor(0.3);
  EXPECT_EQ(figure.timeScale, 1);
  EXPECT_FALSE(boosters->shieldObject->IsActiveSelf());
  player->TakeDamage(Vec2{0});
  EXPECT_EQ(player->CurrentState(), PlayerState::Stunned);
}

TEST_F(BoosterTest, TheShieldShattersAfreshEachTime) {
  for (int use = 0; use < 4; ++use) {
    boosters->ActivateShield(0.2f);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObject("Shards")); }, 0.3));
    // Shards whose animation is already complete would be left over from an earlier break.
    EXPECT_FALSE(FindObject("Shards")->Get<SkeletonRenderer>()->skeleton.State().Current(0)->IsComplete());
    RunFor(0.2);
    EXPECT_FALSE(FindObject("Shards"));
  }
}

TEST_F(BoosterTest, EffectsEndWithTheRoom) {
  boosters->ActivateShield(0.5f);
  boosters->ActivateSpeed(0.5f);
  Session()->RestartGame();
  // The shield's half second would end within this wait, so shards here would mean that its timer
  // outlived the restart.
  EXPECT_FALSE(RunUntil([] { return static_cast<bool>(FindObject("Shards")); }, 1));
  EXPECT_FALSE(Me()->hasSpeedBoost);
}

TEST_F(BoosterTest, WithoutStockAnAdPaysForTheBoosterUnlessTheRoomChangesFirst) {
  GameData::I()->SetBoosterAmount(BoosterType::Shield, 0);
  GameData::I()->SetBoosterAmount(BoosterType::Speed, 0);
  RunFor(10);  // For the ads to load.
  // The call succeeds because it starts an ad; the shield itself comes only after FinishAd.
  EXPECT_TRUE(boosters->UseBooster(BoosterType::Shield));
  EXPECT_FALSE(player->hasShield);
  FinishAd();
  RunFor(1);
  EXPECT_TRUE(player->hasShield);
  // A booster paid for by an ad cools down like any other, and the stock stays at 0 throughout.
  EXPECT_FALSE(boosters->CanUseBooster(BoosterType::Shield));
  EXPECT_EQ(GameData::I()->GetBoosterAmount(BoosterType::Shield), 0);

  RunFor(30);
  boosters->UseBooster(BoosterType::Speed);
  // The ad was started in the old room, so finishing it must not start the effect in the new one.
  Session()->RestartGame();
  FinishAd();
  RunFor(1);
  EXPECT_EQ(Logged("qev_SpeedEffect"), 0);
}

TEST_F(BoosterTest, ATrapSparesItsOwnerAndHoldsAnOpponentEvenPastItsLifetime) {
  const Ref<Slot> slot = Stock(Home());
  const auto trap = LayArmedTrap(STREET + Vec2{4, 0});
  Teleport(player, trap->Position());
  EXPECT_FALSE(trap->IsActivated());
  player->Rb()->Teleport(STREET);
  // The trap has already aged while arming and during the moves, so fewer than two seconds of its
  // life remain when the thief steps on it.
  RunFor(trap->lifetime - 2);

  const auto thief = Rival().As<AIPlayerController>();
  thief->SetEnabled(true);
  slot->currentMogwick->Interact(thief);
  Teleport(thief, trap->Position());
  EXPECT_EQ(thief->CurrentAIState(), AIState::Stun);
  // Being trapped makes the thief drop the creature, which goes back to its slot at once.
  EXPECT_EQ(slot->currentMogwick->Position(), slot->Position());

  RunFor(1.5);
  EXPECT_TRUE(tester.Sees("You trapped " + thief->playerName));
  // The trap is gone by now, yet its victim must stay held for the full two seconds and then be
  // released: still stunned after 1.5, free after 2.1.
  EXPECT_FALSE(trap);
  EXPECT_EQ(thief->CurrentState(), PlayerState::Stunned);
  RunFor(0.6);
  EXPECT_NE(thief->CurrentAIState(), AIState::Stun);
  EXPECT_EQ(thief->currentMoveSpeed, thief->baseSpeed);
}

TEST_F(BoosterTest, AShieldedVictimKeepsItsLootAndWalksAgainAfterTwoTraps) {
  Stock(RivalBase())->currentMogwick->Interact(player);
  const auto first = LayArmedTrap(STREET + Vec2{3, 0});
  const auto second = LayArmedTrap(STREET + Vec2{6, 0});
  boosters->ActivateShield(10);
  for (const auto& trap : {first, second}) {
    // The traps were laid as the player's own, which would spare him. Naming the opponent as owner
    // makes them catch him.
    trap->Initialize(2, RIVAL);
    Teleport(player, trap->Position());
    EXPECT_TRUE(trap->IsActivated());
    EXPECT_EQ(player->currentMoveSpeed, 0);
    // Half a second is less than the hold of two, so the second trap catches a player whose speed
    // is already 0. His release has to bring back the base speed, not the 0 that the second trap
    // found.
    RunFor(0.5);
  }
  RunFor(2);
  EXPECT_TRUE(player->isCarrying);
  EXPECT_EQ(player->currentMoveSpeed, player->baseSpeed);
  EXPECT_TRUE(player->EnableKeyboardInput());
}

}  // namespace
}  // namespace Kettlemoor

/*
 * Drives one computer opponent through stealing, shopping, defending, stuns and anger, and checks
 * the state of the world after each. The fixture switches off everything else that could act and
 * sets the opponent's traits to zero, so it does nothing notable until a test raises a trait,
 * gives it money or wrongs it. Stock, Fill and Offer place creatures, Becomes waits for a state of
 * its AI, and the Expect helpers check what has to hold after a failed theft. References to
 * creatures turn false when the creature is gone, which several tests use to detect a sale.
 */
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "game/gameplay/booster/BoosterSystem.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/mogwick/MogwickSpawner.h"
#include "game/support/OpponentTest.h"
#include "sdk/pooling/PoolServer.h"

namespace Kettlemoor {
namespace {

// One peaceable opponent across the street from the player's open base, with the carpet and all other bases empty and
// the player far away.
class BehaviourTest : public OpponentTest {
 protected:
  void SetUp() override {
    StartWith(1, {});
    // From here on the carpet holds what Offer puts there and nothing else.
    game->mogwickSpawner->SetEnabled(false);
    opponent = game->GetPlayer(5).As<AIPlayerController>();
    lair = game->GetPlayerBase(5);
    for (const auto& character : game->players) {
      if (character != player && character != opponent) character->GetObject()->SetActive(false);
    }
    // With all traits at zero a test can raise a single one and know what caused the behaviour.
    opponent->aggressiveness = opponent->greediness = opponent->defenseParam = 0;
    opponent->detectionRange = 10;
    // Neither shopping nor stealing has to wait for an earlier time to pass.
    opponent->SHOPPING_COOLDOWN = opponent->lastStealTime = 0;
    opponent->STEAL_COOLDOWN = 2;
    opponent->lastAttackTime = -1000;  // Past the opening truce.
    opponent->money = 0;
    home->UnlockBase();
    Place(player, {34, -3});
    Place(opponent, Street());
  }

  Vec2 Street() const { return {home->Position().x, 0}; }
  // Waits in game time and returns false if the state has not come up by then. Tests also use it
  // that way round, to show that a state stays out.
  bool Becomes(AIState state, double seconds = 5) {
    return RunUntil([&] { return opponent->CurrentAIState() == state; }, seconds);
  }

  // Needs a base with a free slot. The slot holds its creature as soon as the spawn returns, so no
  // frame has to run.
  static Ref<MogwickEntity> Stock(const Ref<PlayerBase>& base, int id) {
    const Ref<Slot> slot = base->GetEmptySlot();
    base->SpawnMogwick(slot, id);
    return slot->currentMogwick;
  }
  // Slots already taken stay as they are, so one Stock before it leaves a single odd creature in a
  // full base.
  static void Fill(const Ref<PlayerBase>& base, int id) {
    while (base->GetEmptySlot()) Stock(base, id);
  }

  // A creature for sale that stands still.
  Ref<MogwickEntity> Offer(int id, Vec2 at) {
    const Ref<MogwickEntity> creature = MogwickSpawner::SpawnMogwick();
    creature->ChangeMogwick(*GameConfig::I()->mogwickDatas.GetMogwickById(id));
    creature->GetObject()->SetPosition(at);
    return creature;
  }

  // Runs until the opponent is on its way out with the player's only creature.
  Ref<MogwickEntity> GetRobbed() {
    const auto creature = Stock(home, EPIC);
    opponent->greediness = 0.6f;
    EXPECT_TRUE(RunUntil([&] { return opponent->CarriedMogwick() == creature; }));
    // The theft under way goes on, but no further one is planned after it.
    opponent->greediness = 0;
    return creature;
  }

  // For a creature that was taken from the first slot. It must be back in body, in ownership and
  // in the save, and its slot must earn again within little more than a second.
  void ExpectBackHome(const Ref<MogwickEntity>& creature) {
    const Ref<Slot> slot = home->slots[0];
    EXPECT_FALSE(opponent->isCarrying);
    EXPECT_EQ(creature->ownerBase, home);
    EXPECT_EQ(creature->Position(), slot->Position());
    EXPECT_EQ(GameData::I()->OwnedMogwickIds().GetValueOrDefault(0), EPIC);
    const int earned = slot->totalMoneyGenerated;
    RunFor(1.1);
    EXPECT_GT(slot->totalMoneyGenerated, earned);
  }

  // Getting up is not enough: an opponent whose navigation was not restored would stay where it
  // fell, so it has to get more than 2 units away.
  void ExpectToWalkAgain() {
    ASSERT_TRUE(RunUntil([&] { return !opponent->IsStunnedOrDead(); }));
    const Vec2 lyingAt = opponent->Position();
    EXPECT_TRUE(RunUntil([&] { return Distance(opponent->Position(), lyingAt) > 2; }));
  }

  Ref<AIPlayerController> opponent;
  Ref<PlayerBase> lair;
};

TEST_F(BehaviourTest, AThiefTakesThePlayersBestCreatureHome) {
  Stock(home, RARE);
  const auto best = GetRobbed();
  EXPECT_TRUE(tester.WaitUntil([&] { return tester.Sees("Your mogwick was stolen by " + opponent->playerName); }, 1));
  EXPECT_EQ(GameData::I()->OwnedMogwickIds().GetValueOrDefault(1), EPIC);  // Not lost until it gets there.

  ASSERT_TRUE(RunUntil([&] { return best->ownerBase == lair; }, 20));
  EXPECT_FALSE(opponent->isCarrying);
  EXPECT_EQ(lair->slots[0]->currentMogwick, best);
  // The rare creature went into slot 0 and the epic one into slot 1, so it is the second slot that
  // empties.
  EXPECT_TRUE(home->slots[1]->isEmpty);
  EXPECT_EQ(GameData::I()->OwnedMogwickIds().GetValueOrDefault(0), RARE);
  // The save keeps its places: the first still holds the rare creature, and the emptied second one
  // reads 0 instead of closing up.
  EXPECT_EQ(GameData::I()->OwnedMogwickIds().GetValueOrDefault(1), 0);
}

TEST_F(BehaviourTest, AThiefWhoIsHitDropsTheCreatureAndHoldsAGrudge) {
  const auto creature = GetRobbed();
  // The sight of the player turns the walk home into an escape.
  Place(player, Street() + Vec2{-2.5f, 0});
  tester.Steer({1, 0}, 0.1);
  ASSERT_TRUE(Becomes(AIState::Escaping));
  ASSERT_TRUE(RunUntil([&] { return opponent->Position().y < 1.5f; }));
  // Placed anew because the thief has moved on, and close enough for a blow to land.
  Place(player, opponent->Position() + Vec2{-1.5f, -1});
  Step(2);
  tester.Press(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return opponent->IsStunnedOrDead(); }, 1));
  // Exactly the bonus for one attack: losing the loot adds nothing to it.
  EXPECT_EQ(opponent->AngerLevel(), AIPlayerController::ANGER_ATTACK_BONUS);
  EXPECT_EQ(opponent->AngerTarget(), player);
  ExpectBackHome(creature);
  ExpectToWalkAgain();
}

// The trap lets go and the stun runs out in the same frame.
TEST_F(BehaviourTest, ATrappedThiefDropsTheCreatureAndWalksAgainAfterwards) {
  const auto creature = GetRobbed();
  const Vec2 away = player->Position();
  Place(player, Street());
  player->Get<BoosterSystem>()->PlaceTrap();
  // The player leaves again, so that it must be the trap that stops the thief.
  Place(player, away);
  ASSERT_TRUE(Becomes(AIState::Stun));
  ExpectBackHome(creature);
  ExpectToWalkAgain();
}

TEST_F(BehaviourTest, TheAgentIsHandedBackWhenATimedStunRunsOut) {
  opponent->ApplyStun(1);
  Step(2);
  // A stun takes the agent away from navigation. The walk that follows proves that it was given
  // back.
  EXPECT_FALSE(opponent->Get<NavAgent>()->IsEnabled());
  ExpectToWalkAgain();
}

TEST_F(BehaviourTest, ALockedDoorKeepsAThiefOutUntilItGivesUp) {
  Stock(home, LEGENDARY);
  home->LockBase();
  opponent->greediness = 0.6f;
  ASSERT_TRUE(Becomes(AIState::Stealing));
  // Far longer than the 5 seconds after which an attempt is given up, so giving up must not let
  // the thief in either.
  EXPECT_FALSE(RunUntil([&] { return opponent->isCarrying; }, 20));
  EXPECT_GT(Logged("stealing timeout after 5s"), 0);
}

TEST_F(BehaviourTest, NobodyStealsInTheFirstMinuteUnlessStunned) {
  game->RestartGame();
  Stock(home, EPIC);
  home->UnlockBase();
  Step();
  for (const auto& character : game->players) {
    if (const auto each = character.As<AIPlayerController>()) {
      // The time of the last theft is set a minute ahead, so no cooldown counted from it can run
      // out sooner.
      EXPECT_NEAR(each->lastStealTime, Time::Now() + 60, 0.1);
      each->ApplyStun(0.1f);
    }
  }
  // Outlasts the stun of 0.1 seconds, after which the truce is lifted and the time is back at 0.
  RunFor(0.3);
  EXPECT_EQ(game->players.back().As<AIPlayerController>()->lastStealTime, 0);
}

TEST_F(BehaviourTest, AGreedyThiefPicksAVictimInsteadOfItsOldTarget) {
  const auto own = Stock(lair, RARE);
  const auto prize = Stock(home, EPIC);
  opponent->greediness = 0.95f;
  // A stale target that even holds a creature. A thief that kept it would set out to rob its own
  // base.
  opponent->currentTarget = lair->GetObject();
  ASSERT_TRUE(Becomes(AIState::Stealing));
  EXPECT_EQ(opponent->currentTarget, prize->GetObject());
  ASSERT_TRUE(RunUntil([&] { return prize->ownerBase == lair; }, 20));
  EXPECT_TRUE(own);
}

TEST_F(BehaviourTest, CommonsAreNotWorthStealingEvenToTheGreedy) {
  Fill(home, GOOD_COMMON);
  opponent->greediness = 0.95f;
  EXPECT_FALSE(Becomes(AIState::Stealing));
  // The base was considered, so it was the creatures in it that were turned down.
  EXPECT_GT(Logged("found stealable base"), 0);
}

TEST_F(BehaviourTest, AFullBaseSellsItsWorstForABetterOne) {
  const auto worst = Stock(lair, COMMON);
  // All slots are taken now and the common creature is the single worst, which leaves no doubt
  // about what has to go.
  Fill(lair, RARE);
  const auto better = Offer(GOOD_RARE, Street() + Vec2{2, 0});
  opponent->money = better->data.baseCost;
  // A trip 1000 seconds before the start makes one due at once, and the long cooldown keeps
  // another from following within the test.
  opponent->SHOPPING_COOLDOWN = 1000;
  opponent->lastShoppingTime = -1000;
  ASSERT_TRUE(RunUntil([&] { return better->ownerBase == lair; }, 20));
  EXPECT_FALSE(worst);
  EXPECT_EQ(Logged("sold mogwick for $160"), 1);
  EXPECT_FALSE(opponent->isProcessingUpgrade);
}

TEST_F(BehaviourTest, ACreatureThatThePlayerHasTakenIsNotSold) {
  const auto worst = Stock(lair, COMMON);
  Fill(lair, RARE);
  ASSERT_TRUE(Becomes(AIState::UpgradingMogwick));
  ASSERT_EQ(opponent->mogwickToSell, worst);
  // The creature is already chosen for sale when the player picks it up.
  worst->Interact(player);

  // The base is still full, so the next worst goes instead.
  ASSERT_TRUE(RunUntil([&] { return Logged("sold mogwick") > 0; }, 20));
  // The price tells which one went: a common creature brings $160, as in the test above, so $1200
  // is for a rare one.
  EXPECT_EQ(Logged("sold mogwick for $1200"), 1);
  Step(2);
  EXPECT_TRUE(worst);
  EXPECT_EQ(player->CarriedMogwick(), worst);
}

TEST_F(BehaviourTest, ACreatureThatLeavesTheCarpetIsGivenUp) {
  // One creature goes back to the pool and the other walks off to the player's base, so it still
  // exists but is no longer for sale.
  const std::function<void(Ref<MogwickEntity>)> exits[] = {
      [](Ref<MogwickEntity> creature) { PoolServer::I()->ReturnPool(creature); },
      [&](Ref<MogwickEntity> creature) { creature->MoveToPlayerBase(home); }};
  for (const auto& leave : exits) {
    Place(opponent, Street());
    opponent->money = 200;
    const auto creature = Offer(COMMON, Street() + Vec2{8, 0});
    ASSERT_TRUE(Becomes(AIState::Shopping));
    // Puts the opponent in the middle of an upgrade, so that giving up has to clear the target,
    // the flag and the state together, within one frame.
    opponent->isProcessingUpgrade = true;
    opponent->ChangeAIState(AIState::UpgradingMogwick);
    leave(creature);
    Step();
    EXPECT_FALSE(opponent->targetMogwickToBuy);
    EXPECT_FALSE(opponent->isProcessingUpgrade);
    EXPECT_NE(opponent->CurrentAIState(), AIState::UpgradingMogwick);
  }
}

TEST_F(BehaviourTest, HugeSumsNeitherWrapTheBudgetNorTheScoresNorTheWallet) {
  constexpr int MOST = std::numeric_limits<int>::max();
  const auto worst = Stock(lair, COMMON);
  Fill(lair, RARE);
  Offer(EPIC, Street() + Vec2{2, 0});
  const auto dearest = Offer(RARE, Street() + Vec2{-2, 0});
  // Any sum with these values exceeds an int. If it wrapped to a negative score, the epic creature
  // would be preferred.
  dearest->data.sellPrice = dearest->data.moneyPerSecond = MOST;
  opponent->money = MOST;
  ASSERT_TRUE(Becomes(AIState::UpgradingMogwick));
  EXPECT_EQ(opponent->targetMogwickToBuy, dearest);
  ASSERT_TRUE(RunUntil([&] { return !worst; }));
  // The sale of the worst creature is added to a full wallet, which must stay at its limit.
  EXPECT_EQ(opponent->money, MOST);
}

TEST_F(BehaviourTest, ADefensiveOpponentLocksItsOpenBase) {
  opponent->defenseParam = 0.9f;
  lair->UnlockBase();
  // The opponent stands at its own base, so the lock does not depend on a long walk.
  Place(opponent, lair->Position());
  EXPECT_TRUE(RunUntil([&] { return lair->isLocked; }, 3));
}

TEST_F(BehaviourTest, AngerGrowsWithTheLossAndFadesAfterAPause) {
  // Each loss beyond the first is just past a limit: up to 10000 gives 15, and above 10000, 20000
  // and 50000 it is 1.5, 2 and 3 times that.
  for (const auto& [value, anger] : {std::pair{10000, 15.0f}, {10001, 22.5f}, {20001, 30.0f}, {50001, 45.0f}}) {
    // Back to zero, as anger adds up from one theft to the next.
    opponent->DecreaseAnger(100);
    opponent->OnMogwickStolen(player, value);
    EXPECT_EQ(opponent->AngerLevel(), anger);
  }
  RunFor(opponent->angerDecayDelay + 2);
  // The last loss left 45. Nothing fades during the delay, so two seconds of decay are missing.
  EXPECT_NEAR(opponent->AngerLevel(), 45 - 2 * opponent->angerDecayRate, 0.3);
}

TEST_F(BehaviourTest, ARageGoesForTheCulpritAndBurnsOut) {
  // Decisions have to come quickly for the rage to show within 0.3 seconds.
  opponent->decisionInterval = opponent->reactionTime = 0.1f;
  Place(player, Street() + Vec2{4, 0});
  opponent->OnMogwickStolen(player, 60000);
  // One such loss gives 45, so the second is there to lift the anger to the level of a rage.
  opponent->OnMogwickStolen(player, 60000);
  ASSERT_TRUE(Becomes(AIState::Enraged, 0.3));
  EXPECT_TRUE(RunUntil([&] { return player->IsStunnedOrDead(); }, 2));
  EXPECT_TRUE(RunUntil([&] { return !opponent->IsEnraged(); }, 5));
  EXPECT_LT(opponent->AngerLevel(), AIPlayerController::ANGER_THRESHOLD_ENRAGED);
  EXPECT_NE(opponent->CurrentAIState(), AIState::Enraged);
}

}  // namespace
}  // namespace Kettlemoor

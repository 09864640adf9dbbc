/*
 * Lets the opponents play by themselves for some minutes of game time, counts what each one does
 * and expects a lively game from the sums. Every opponent gets a Tally, which learns of deeds
 * through events and of standing still or leaving the walkable surface through being asked to look
 * four times a second. Watch sets up the world and runs it, Table prints the counts and
 * ExpectLivelyPlay judges them, so Watch has to come first.
 */
#include <fmt/format.h>

#include <deque>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavSurface.h"
#include "game/gameplay/base/GreenStand.h"
#include "game/support/Environment.h"
#include "game/support/OpponentTest.h"

namespace Kettlemoor {
namespace {

constexpr float STANDING_RADIUS = 1;  // Shuffling about within it counts as standing still.

// What one opponent has been seen to do.
class Tally : public Object {
 public:
  // The handlers keep the address of this object, so a Tally must not be moved or copied once it
  // is made.
  Tally(Ref<AIPlayerController> watched, Ref<PlayerBase> base) : opponent(watched) {
    opponent->OnMogwickPickup.Add(this, [this](Ref<MogwickEntity> creature) {
      ++stealsBegun;
      loot_ = creature;
      // Noted at pickup, so the count does not depend on what the creature says of its owner on
      // arrival.
      lootIsPlayers_ = creature->originalOwner->IsOwnerByPlayer();
    });
    opponent->OnMogwickDrop.Add(this, [this](Ref<MogwickEntity>) { loot_ = nullptr; });
    base->OnMogwickAdded.Add(this, [this](Ref<MogwickEntity> creature) {
      // What arrives without having been carried off as loot counts as bought. A finished theft is
      // recognized only if the creature is added to the base before the drop is announced.
      if (creature != loot_) return void(++purchases);
      ++stealsFinished;
      fromPlayer += lootIsPlayers_;
    });
    opponent->OnPlayerAttacked.Add(this, [this](Ref<BasePlayerController>) { ++hits; });
    // The event comes for both changes; unlocking adds 0.
    base->OnLockStateChanged.Add(this, [this](bool locked) { locks += locked; });
    for (const Ref<Slot>& slot : base->slots)
      slot->greenStand->OnMoneyCollected.Add(this, [this](int) { ++collections; });
  }

  void Observe() {
    // Measured from where the standing began, not from the last look, so slow progress counts as
    // well: three steps of 0.4 make 1.2 and start a new stand.
    if (Distance(opponent->Position(), standingAt_) > STANDING_RADIUS) {
      standingAt_ = opponent->Position();
      standingSince_ = Time::Now();
    }
    longestStand = std::max(longestStand, Time::Now() - standingSince_);
    // A knock-back may throw it where it would not walk, so what counts is where it is once it has got up.
    offSurface += !opponent->IsStunnedOrDead() && !Navigation::NearestPoint(opponent->Position(), 0.5f);
  }

  Ref<AIPlayerController> opponent;
  int purchases = 0, collections = 0, stealsBegun = 0, stealsFinished = 0, fromPlayer = 0, hits = 0, locks = 0;
  float longestStand = 0;
  int offSurface = 0;

 private:
  Ref<MogwickEntity> loot_;
  bool lootIsPlayers_ = false;
  Vec2 standingAt_{0};
  float standingSince_ = Time::Now();
};

// The opponents left to themselves, and a player who stands at home, never fights or locks, and gets a creature back
// every two minutes.
class CensusTest : public OpponentTest {
 protected:
  void Watch(int seed, int minutes) {
    constexpr int LOOKS_A_SECOND = 4;
    const std::vector<int> stock{GOOD_COMMON, RARE, COMMON, GOOD_RARE, EPIC};
    // The seed has to be in the options before the restart that uses them. It also picks the
    // player's base, so different seeds try different places.
    options.seed = seed;
    Restart();
    StartWith(seed % GameController::STARTING_BASES, stock);
    for (const auto& character : game->players) {
      if (const auto opponent = character.As<AIPlayerController>())
        tallies.emplace_back(opponent, game->GetPlayerBase(opponent->playerId));
    }

    // 12 minutes make 12 * 60 * 4 = 2880 looks, a quarter of a second apart.
    for (int look = 1; look <= minutes * 60 * LOOKS_A_SECOND; ++look) {
      RunFor(1.0 / LOOKS_A_SECOND);
      // Nothing here reads the log, which would otherwise grow through the whole run.
      ClearLog();
      for (Tally& tally : tallies) tally.Observe();
      // Each look adds its share of the whole, here 1 / 2880, so the sum is a fraction between 0
      // and 1.
      if (player->IsStunnedOrDead()) playerStunned += 1.0f / (minutes * 60 * LOOKS_A_SECOND);
      // Every 480th look is two minutes. The gift is skipped when it would take the last free
      // slot.
      if (look % (120 * LOOKS_A_SECOND) == 0 && home->GetAvailableSlots() > 1)
        home->SpawnMogwick(home->GetEmptySlot(), GOOD_RARE);
    }
  }

  int Total(int Tally::*count) const {
    int total = 0;
    for (const Tally& tally : tallies) total += tally.*count;
    return total;
  }

  std::string Table() const {
    constexpr const char* ROW = "{:<11}{:>7}{:>10}{:>7}{:>10}{:>13}{:>6}{:>7}{:>15}\n";
    std::string table = fmt::format(ROW, "", "bought", "collected", "begun", "finished", "from player", "hits", "locks",
                                    "longest stand");
    for (const Tally& t : tallies) {
      table += fmt::format(ROW, ToText(t.opponent->aiPlayerType), t.purchases, t.collections, t.stealsBegun,
                           t.stealsFinished, t.fromPlayer, t.hits, t.locks, Fixed(t.longestStand, 0) + " s");
    }
    return table + fmt::format("The player lay stunned for {:.0f} % of the time.\n", playerStunned * 100);
  }

  void ExpectLivelyPlay() const {
    ASSERT_EQ(tallies.size(), 7u);
    for (const Tally& tally : tallies) {
      EXPECT_GT(tally.purchases, 0);
      EXPECT_GT(tally.collections, 0);
      EXPECT_LT(tally.longestStand, 60);
      EXPECT_EQ(tally.offSurface, 0);
    }
    EXPECT_GT(Total(&Tally::fromPlayer), 0);
    // Some of the thefts must be from other opponents, not all from the player.
    EXPECT_GT(Total(&Tally::stealsFinished), Total(&Tally::fromPlayer));
    EXPECT_GT(Total(&Tally::hits), 0);
    EXPECT_GT(Total(&Tally::locks), 0);
    EXPECT_LT(playerStunned, 0.15f);
  }

  // A deque leaves its elements in place when it grows at the end. A vector would move them and
  // leave the event handlers with dead addresses.
  std::deque<Tally> tallies;
  float playerStunned = 0;
};

// The table is for tuning the profiles and the map; see docs/economy.md.
TEST_F(CensusTest, OpponentsVisiblyPlayAndRobThePlayer) {
  Watch(NumberFromEnvironment("CENSUS_SEED", 1), NumberFromEnvironment("CENSUS_MINUTES", 12));
  fmt::print("{}", Table());
  ExpectLivelyPlay();
}

}  // namespace
}  // namespace Kettlemoor

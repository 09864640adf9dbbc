/*
 * Chooses the next behaviour of a computer-controlled player by asking a fixed chain of questions,
 * where the first yes wins. Many of the questions also write: they refill the scratch lists of
 * enemies, creatures and bases, and leave what they picked in currentTarget, targetMogwickToBuy or
 * mogwickToSell, where the handler of the chosen behaviour finds it. Changing their order, or
 * asking one twice, can therefore change what the player goes for as well as which behaviour it
 * takes. The last questions are partly settled by chance.
 */
#include "game/gameplay/ai/AIPlayerController.h"
#include "engine/core/Text.h"
#include "engine/platform/Log.h"
#include "game/gameplay/ai/Choices.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/mogwick/MogwickEntity.h"

namespace Kettlemoor::GamePlay {

AIState AIPlayerController::DetermineOptimalState() {
  // The flag and the reference must agree before the next test, which hands control to
  // HandleCarryingState on the flag alone.
  if (isCarrying && !carriedMogwick) ClearCarry("CRITICAL BUG - isCarrying=true but carriedMogwick=null! Fixing...");
  if (isCarrying) return HandleCarryingState();
  if (isEnraged && IsValidTarget(angerTarget)) return AIState::Enraged;
  // A player more defensive than greedy asks about defence before theft and purchases. With
  // defenseParam 0.6 and greediness 0.4 ShouldDefendBase is asked here; with the two swapped its
  // turn comes only after them.
  if (ShouldGuardBase() || (defenseParam > greediness && ShouldDefendBase())) return AIState::DefendingBase;
  // Keeps a theft going before any purchase or new target can replace it.
  if (IsStealUnderWay()) return AIState::Stealing;
  if (const auto purchase = DecidePurchase()) return *purchase;
  if (DecideToSteal()) {
    Log::Info("<color=green>qev_🎯 {} decided to steal</color>", ToText(aiPlayerType));
    return AIState::Stealing;
  }
  if (IsAggressive() && ShouldHuntTargets()) {
    Log::Info("<color=red>qev_🎯 {} decided to hunt aggressively</color>", ToText(aiPlayerType));
    return AIState::Hunting;
  }
  if (ShouldDefendBase()) return AIState::DefendingBase;
  if (ShouldEngageInCombat()) return AIState::Attacking;
  if (ShouldHuntTargets()) return AIState::Hunting;
  if (ShouldCollectFreeMogwicks()) return AIState::Collecting;
  if (ShouldCollectMoney()) return AIState::CollectingMoney;
  if (ShouldPatrol()) return AIState::Patrolling;
  return DecideOnPastime();
}

AIState AIPlayerController::HandleCarryingState() {
  if (!carriedMogwick) {
    ClearCarry("CRITICAL BUG - HandleCarryingState called but carriedMogwick=null! Fixing...");
    return AIState::Idle;
  }
  if (!myBase) return AIState::Idle;
  GetNearbyEnemyPlayers();
  // Reads the enemy list refilled just above. With a detectionRange of 10, an enemy closer than 8
  // counts as a chaser.
  const bool chased = static_cast<bool>(FirstEnemyNear(Position(), detectionRange * 0.8f));
  // Once within reach of home and not chased, the current target is left as it is.
  if (chased || !IsInInteractionRange(myBase->GetObject())) Target(myBase);
  return chased ? AIState::Escaping : AIState::ReturnToBase;
}

// A defensive opponent locks its open base while the coast is clear, and keeps watch over its locked one.
bool AIPlayerController::ShouldGuardBase() {
  if (!IsDefensive() || !myBase) return false;
  if (myBase->isLocked) return IsBaseUnderThreat();
  if (!IsInInteractionRange(myBase->GetObject())) return false;
  GetNearbyEnemyPlayers();
  // Measured from the base, not from the player, because it is the base that is about to be
  // locked.
  return !FirstEnemyNear(myBase->Position(), BASE_SEARCH_DISTANCE);
}

bool AIPlayerController::IsStealUnderWay() const {
  return currentAIState == AIState::Stealing && currentTarget &&
         (currentTarget->Get<MogwickEntity>() || currentTarget->Get<PlayerBase>());
}

// The personality only decides which of the two is tried first.
std::optional<AIState> AIPlayerController::DecidePurchase() {
  std::optional<AIState> decision;
  const auto decide = [&](AIState state, std::string_view what, std::string_view ending) {
    Log::Info("<color=yellow>qev_🎯 {} decided to {}{}", ToText(aiPlayerType), what, ending);
    decision = state;
  };
  const auto tryUpgrading = [&](std::string_view ending) {
    if (!decision && ShouldUpgradeMogwick()) decide(AIState::UpgradingMogwick, "upgrade mogwick", ending);
  };
  const auto tryShopping = [&](std::string_view ending) {
    if (!decision && ShouldGoShopping()) decide(AIState::Shopping, "shopping", ending);
  };
  constexpr std::string_view PREFERRED = " (prefer)</color>";
  constexpr std::string_view FALLBACK = " (fallback)</color>";

  // Without greed at least one preference holds, since aggressiveness lies on one side of 0.6.
  // Both can hold: upgradePriority 0.7 with aggressiveness 0.3 tries upgrading first, then
  // shopping. The fallback branches are thus left to greedy players with a priority between 0.4
  // and 0.6.
  const bool preferUpgrading = upgradePriority >= 0.6f || (!IsGreedy() && aggressiveness >= 0.6f);
  const bool preferShopping = upgradePriority <= 0.4f || (!IsGreedy() && aggressiveness < 0.6f);
  if (preferUpgrading || preferShopping) {
    if (preferUpgrading) tryUpgrading(PREFERRED);
    if (preferShopping) tryShopping(PREFERRED);
  } else if (upgradePriority >= 0.5f) {
    tryUpgrading(FALLBACK);
    tryShopping(FALLBACK);
  } else {
    tryShopping(FALLBACK);
    tryUpgrading(FALLBACK);
  }
  // Gives the option that was not preferred its turn. Once a decision stands, both calls do
  // nothing.
  tryUpgrading("");
  tryShopping("");
  return decision;
}

// A greedy opponent neither waits between steals nor asks whether it has room for the loot.
bool AIPlayerController::DecideToSteal() {
  // HasStealingOpportunity also fills stealTargets, from which FindBestStealingTarget chooses
  // below.
  if (!IsGreedy() || !HasStealingOpportunity()) return ShouldAttemptStealing();
  // A target that already belongs to an enemy is kept, so a greedy player does not switch between
  // victims.
  return TargetsEnemyProperty() || Target(FindBestStealingTarget());
}

AIState AIPlayerController::DecideOnPastime() {
  if (!GetNearbyEnemyPlayers().empty()) {
    // Someone within 2 is attacked for certain. Only otherwise is the 30% chance rolled for the
    // nearest enemy at a greater distance.
    if (Target(FirstEnemyNear(Position(), 2)) || (Chance(0.3f) && Target(GetNearestEnemy()))) return AIState::Attacking;
  }
  return Chance(0.02f) ? AIState::Idle : AIState::Patrolling;
}

bool AIPlayerController::ShouldCollectFreeMogwicks() {
  if (isCarrying) return false;
  GetFreeMogwicks();
  // The list comes back sorted, so its front is the rarest creature, and the nearest among equals.
  return !freeMogwicks.empty() && Target(freeMogwicks.front());
}

bool AIPlayerController::ShouldCollectMoney() const {
  if (isCarrying || !myBase) return false;
  // Saving up for a chosen creature is reason enough. Otherwise greediness sets the odds: 0.8
  // gives 40% each time this is asked.
  return (targetMogwickToBuy && money < targetMogwickToBuy->data.sellPrice) || Chance(greediness * 0.5f);
}

bool AIPlayerController::ShouldPatrol() const { return !isCarrying && myBase && Chance(0.5f); }

// Returns whether there was something to aim at, so that a search can be used directly as a
// condition. A null leaves the previous target in place.
bool AIPlayerController::Target(const Ref<Component>& target) {
  if (target) currentTarget = target->GetObject();
  return static_cast<bool>(target);
}

}  // namespace Kettlemoor::GamePlay

/*
 * Decides whether a computer player fights, hunts or defends its base, and steers it while it
 * does. The `Should...` methods are questions with an effect: they set a target as they answer,
 * and the attacking and hunting handlers then read it through `TargetedCharacter`. Those two share
 * `ChaseAndStrike`, while the defence goes through `Intercept` and `Attack`. The handlers look for
 * a reason to leave their state before they move.
 */
#include "game/gameplay/ai/AIPlayerController.h"
#include "game/gameplay/ai/Choices.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/mogwick/MogwickEntity.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr float GUARD_POST_RADIUS = 2;
constexpr float AGGRESSIVE_HUNT_SPEED = 1.5f;

// The limit of 0.2 accepts headings up to about 78 degrees off the direct line. Standing still
// counts as no heading, and that check comes first, as a zero vector has no direction to
// normalise.
bool IsHeadingFor(const BasePlayerController& character, Vec2 point) {
  const Vec2 heading = character.Movement();
  return SqrLength(heading) > 0.0001f && glm::dot(Normalized(heading), Normalized(point - character.Position())) > 0.2f;
}

}  // namespace

void AIPlayerController::Attack(Character enemy) {
  Target(enemy);
  ChangeAIState(AIState::Attacking);
}

AIPlayerController::Character AIPlayerController::TargetedCharacter() const {
  return currentTarget ? currentTarget->Get<BasePlayerController>() : nullptr;
}

bool AIPlayerController::ShouldDefendBase() {
  if (!myBase) return false;
  GetNearbyEnemyPlayers();
  // An enemy near the base is preferred as the target; only without one does a threat from farther
  // off make the base itself the target.
  return Target(FirstEnemyNear(myBase->Position(), BASE_SEARCH_DISTANCE)) || (IsBaseUnderThreat() && Target(myBase));
}

bool AIPlayerController::IsBaseUnderThreat() {
  if (!myBase) return false;
  if (enemyPlayers.empty()) GetNearbyEnemyPlayers();
  const float sqrRange = detectionRange * detectionRange;
  return std::ranges::any_of(enemyPlayers, [&](const Character& enemy) {
    if (!enemy) return false;
    const float sqrDistance = SqrLength(myBase->Position() - enemy->Position());
    // The distances are squared, so dividing by 4 halves the range and dividing by 2 leaves about
    // 71% of it: with a `detectionRange` of 10, a carrier threatens a locked base from 7.1 and
    // others from 5.
    if (myBase->isLocked) return sqrDistance <= sqrRange / (enemy->isCarrying ? 2 : 4);
    return sqrDistance <= sqrRange && (enemy->isCarrying || IsHeadingFor(*enemy, myBase->Position()));
  });
}

bool AIPlayerController::ShouldEngageInCombat() {
  if (aggressiveness <= 0.3f || GetNearbyEnemyPlayers().empty()) return false;

  // Takes the first enemy in list order that qualifies, not the nearest. The tests roll their
  // chance for each enemy, so equal situations can end differently.
  const auto targetFirst = [&](auto provokes) {
    const auto found = std::ranges::find_if(enemyPlayers, [&](const Character& enemy) { return provokes(*enemy); });
    return found != enemyPlayers.end() && Target(*found);
  };
  const auto thief = [&](const BasePlayerController& enemy) {
    return enemy.isCarrying && DistanceTo(enemy) < detectionRange * 0.9f && Chance(0.5f);
  };
  const auto withinReach = [&](const BasePlayerController& enemy) {
    return IsInAttackRange(enemy.GetObject()) && Chance(0.6f);
  };
  const auto intruder = [&](const BasePlayerController& enemy) {
    return myBase && Distance(enemy.Position(), myBase->Position()) < BASE_SEARCH_DISTANCE && Chance(0.5f);
  };
  const auto tooClose = [&](const BasePlayerController& enemy) {
    // Below 2 both rolls count, which makes 0.4 + 0.6 * 0.3 = 0.58; from 2 up to 3.5 only the
    // second does, with 0.3.
    return (DistanceTo(enemy) < 2 && Chance(0.4f)) || (DistanceTo(enemy) < 3.5f && Chance(0.3f));
  };
  const bool provoked = targetFirst(thief) || targetFirst(withinReach) || targetFirst(intruder) ||
                        targetFirst(tooClose) ||
                        (Chance(aggressiveness * 0.3f) && Target(GetNearestEnemy(detectionRange)));
  // The target stays set even when `CanAttack` says no.
  return provoked && CanAttack();
}

bool AIPlayerController::ShouldHuntTargets() {
  if (aggressiveness <= 0.2f || isCarrying) return false;

  const float range = IsAggressive() ? detectionRange * 1.5f : detectionRange;
  const Character quarry = BestOf(GetNearbyEnemyPlayers(), [&](const Character& enemy) {
    const float distance = DistanceTo(*enemy);
    if (!enemy->isCarrying || distance >= range) return 0.0;
    // For an aggressive hunter, a carrier 4 away with a mogwick worth 2000 scores 1000 - 40 + 500
    // + 200 = 1660. One unit of distance weighs as much as 100 of price.
    return 1000 - 10.0 * distance + (IsAggressive() ? 500 : 0) + 0.1 * SellPriceOf(enemy->CarriedMogwick());
  });
  if (Target(quarry)) return true;
  // The fallback does not ask whether the enemy carries anything, and is left to players with an
  // aggressiveness above 0.2 and up to 0.5: at 0.4 the chance is 0.2.
  return aggressiveness <= 0.5f && Chance(aggressiveness * 0.5f) && Target(GetNearestEnemy(detectionRange * 1.2f));
}

bool AIPlayerController::ChaseAndStrike(const Character& enemy) {
  if (!IsInAttackRange(enemy->GetObject())) {
    WalkTo(enemy);
    return false;
  }
  StopNavigation();
  TryAttack();
  // True means that the enemy was within reach, whatever came of `TryAttack`.
  return true;
}

void AIPlayerController::HandleAttackingState() {
  if (isCarrying) return ChangeAIState(AIState::ReturnToBase);
  const Character enemy = TargetedCharacter();
  if (!enemy) return ChangeAIState(AIState::Idle);
  if (!ChaseAndStrike(enemy)) return;
  if (Chance(0.6f)) ShowEmoji(isEnraged ? EmojiType::Mad : EmojiType::Cool);
  if (enemy->isCarrying) ChangeAIState(AIState::Collecting);
}

void AIPlayerController::HandleHuntingState() {
  const Character quarry = TargetedCharacter();
  if (!quarry) return ChangeAIState(AIState::Idle);
  if (!quarry->isCarrying) return ChangeAIState(isCarrying ? AIState::ReturnToBase : AIState::Collecting);
  if (ChaseAndStrike(quarry)) {
    if (Chance(0.7f)) ShowEmoji(IsAggressive() ? EmojiType::Angry : EmojiType::Cool);
  } else if (IsAggressive()) {
    SetAgentSpeed(AGGRESSIVE_HUNT_SPEED);
  }
}

void AIPlayerController::HandleDefendingBaseState() {
  if (isCarrying) return ChangeAIState(AIState::ReturnToBase);
  if (!myBase) return ChangeAIState(AIState::Idle);
  if (IsDefensive() && myBase->isLocked) return WatchLockedBase();
  if (DistanceTo(*myBase) > GUARD_POST_RADIUS) return WalkTo(myBase);
  StandGuard();
}

void AIPlayerController::WatchLockedBase() {
  if (!IsBaseUnderThreat()) return ChangeAIState(AIState::Idle);
  GetNearbyEnemyPlayers();
  const Character enemy = GetNearestEnemy();
  enemy ? Intercept(enemy) : WalkTo(myBase);
}

// It stops only when it has nowhere to go: a stop in every frame would keep the agent from gathering speed.
void AIPlayerController::StandGuard() {
  GetNearbyEnemyPlayers();
  const Character enemy = GetNearestEnemy();
  if (IsDefensive() && aggressiveness >= 0.5f && enemy) return Intercept(enemy);

  const bool wantsLock = IsDefensive() || greediness >= 0.8f;
  // A lock attempt that succeeds takes the place of the stop.
  if (!wantsLock || !TryLockMyBaseViaSwitch()) StopNavigation();
  // A player that is not defensive takes on only an enemy already in reach, where a defensive and
  // aggressive one goes out to intercept.
  if (!IsDefensive() && enemy && IsInAttackRange(enemy->GetObject())) Attack(enemy);
}

void AIPlayerController::Intercept(const Character& enemy) {
  IsInAttackRange(enemy->GetObject()) ? Attack(enemy) : Pursue(enemy);
}

}  // namespace Kettlemoor::GamePlay

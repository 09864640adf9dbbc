/*
 * Drives the computer-controlled player as a state machine. In each frame OnUpdate drops stale
 * references, updates movement, lets a decision change the behaviour when one is due, and then
 * runs the handler of whatever behaviour is current. Changes go through ChangeAIState, which pairs
 * the exit of the old behaviour with the entry of the new one; entry sets pace and route, and the
 * handlers watch for the end. A stun cuts across all this: it switches the agent off and discards
 * the plans that were under way.
 */
#include "game/gameplay/ai/AIPlayerController.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Log.h"
#include "game/gameplay/ai/Choices.h"
#include "game/gameplay/base/BaseSwitchTrigger.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/session/GameController.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr float PEACEFUL_START = 60;  // Seconds before a new opponent thinks of stealing.
constexpr float PERSONAL_SPACE = 4;   // An idle opponent stirs when someone comes this close.
constexpr float SWITCH_REACH = 0.5f;
constexpr float PATROL_POINT_REACH = 0.5f;

// The behaviours that set a pace of their own as they begin. It lasts until the next frame's speed update.
std::optional<float> EntrySpeedFactor(AIState state) {
  // OnExitAIState consults the same table to learn whether there is a pace to undo, so a new entry
  // here takes effect at both ends.
  switch (state) {
    case AIState::Attacking:
      return 0.8f;
    case AIState::Stealing:
      return 0.9f;
    case AIState::Hunting:
    case AIState::UpgradingMogwick:
      return 1;
    case AIState::Enraged:
      return AIPlayerController::ENRAGED_SPEED_MULTIPLIER;
    case AIState::CollectingMoney:
    case AIState::Shopping:
      return 1.1f;
    case AIState::DefendingBase:
      return 1.2f;
    case AIState::Escaping:
      return 1.3f;
    default:
      return std::nullopt;
  }
}

}  // namespace

void AIPlayerController::OnStart() {
  BasePlayerController::OnStart();
  // Before the first behaviour change, since entering one may already stop or steer the agent.
  InitializeNavAgent();
  myBase = GameController::I()->GetPlayerBase(playerId);
  nearestSpawner = GameController::I()->GetRandomUniqueDestination();
  // The timestamp lies ahead, so STEAL_COOLDOWN comes on top of these 60 seconds.
  lastStealTime = Time::Now() + PEACEFUL_START;
  ChangeAIState(AIState::Idle);
  Self().SetLocalRotation(0);
}

void AIPlayerController::OnUpdate() {
  BasePlayerController::OnUpdate();
  // Ahead of the decision and the handlers, which would otherwise work with a creature that is no
  // longer for sale or no longer ours.
  ForgetLostMogwicks();
  UpdateNavAgentMovement();
  CheckIfStuck();
  UpdateAngerSystem();
  UpdateDecision();
  // Reads the behaviour after the decision, so a new one gets its first update in the same frame.
  OnUpdateAIState(currentAIState);
  RefreshPathEvery(pathRecalculateInterval);
  if (currentAIState == AIState::Stealing) RefreshPathEvery(pathRecalculateIntervalStealing);
}

void AIPlayerController::OnDestroy() {
  BasePlayerController::OnDestroy();
  OnAIStateChanged.Clear();
}

void AIPlayerController::UpdateDecision() {
  const float now = Time::Now();
  // A thief decides twice as often: 0.5 becomes 0.25, but never less than MIN_DECISION_INTERVAL.
  const float interval = currentAIState == AIState::Stealing ? decisionInterval / 2 : decisionInterval;
  if (now < lastDecisionTime + std::max(interval, MIN_DECISION_INTERVAL)) return;
  // Scanning has a rhythm of its own, so several decisions may rest on the same detected objects.
  if (now >= lastDetectionTime + MAX_DETECTION_FREQUENCY) {
    DetectNearbyObjects();
    lastDetectionTime = now;
  }
  MakeDecision();
  // Stamped after MakeDecision, which measures reactionTime from the previous decision. Stamped
  // before, it would find no time elapsed and decline.
  lastDecisionTime = now;
}

void AIPlayerController::MakeDecision() {
  if (IsStunned() || Time::Now() < lastDecisionTime + reactionTime) return;
  ChangeAIState(DetermineOptimalState());
}

void AIPlayerController::ChangeAIState(AIState newState) {
  const AIState oldState = currentAIState;
  // Choosing the current behaviour again is no restart: its timers, route and pace carry on.
  if (newState == oldState) return;
  OnExitAIState(oldState);
  // Set before entry, so code called from there already sees the new behaviour. Listeners are told
  // last, when the change is complete.
  currentAIState = newState;
  OnEnterAIState(newState);
  OnAIStateChanged(oldState, newState);
  if (Chance(EMOJI_STATE_CHANCE)) ShowStateEmoji(newState, false);
}

void AIPlayerController::OnEnterAIState(AIState state) {
  if (const auto factor = EntrySpeedFactor(state)) SetAgentSpeed(*factor);
  switch (state) {
    case AIState::Idle:
      return StopNavigation();
    case AIState::Collecting:
      // Chooses the pad first, then falls through to walk to it.
      if (const auto target = FindCollectableTarget()) currentTarget = target;
      [[fallthrough]];
    case AIState::MovingToTarget:
      if (currentTarget) SetDestination(currentTarget->Position());
      return;
    case AIState::Stealing:
      return BeginStealing();
    case AIState::Escaping:
      escapeStartTime = Time::Now();
      return CalculateOptimalEscapeRoute();
    case AIState::DefendingBase:
    case AIState::ReturnToBase:
    case AIState::CollectingMoney:
      return WalkTo(myBase);
    case AIState::Stun:
      // Comes before the agent is disabled, because StopNavigation does nothing on a disabled one.
      StopNavigation();
      if (!navAgent) return;
      navAgent->SetStopped(true);
      return navAgent->SetEnabled(false);
    case AIState::Patrolling:
      if (myBase) StartPatrolling();
      return;
    case AIState::Enraged:
      return WalkTo(angerTarget);
    case AIState::Shopping:
      return WalkTo(targetMogwickToBuy);
    case AIState::UpgradingMogwick:
      // The first leg leads home if there is something to sell, otherwise straight to the carpet.
      return mogwickToSell && myBase ? WalkTo(myBase) : WalkTo(targetMogwickToBuy);
    case AIState::Attacking:
    case AIState::Hunting:
      return;
  }
}

void AIPlayerController::OnExitAIState(AIState state) {
  if (EntrySpeedFactor(state)) SetAgentSpeed(1);
  // Lets BeginStealing start a fresh clock next time, since it stamps only a negative value.
  if (state == AIState::Stealing) stealingStartTime = NEVER;
  if (state == AIState::Stun && navAgent) {
    // Undoes what entering the stun did to the agent, in reverse order.
    navAgent->SetEnabled(true);
    navAgent->SetStopped(false);
  }
}

void AIPlayerController::OnUpdateAIState(AIState state) {
  switch (state) {
    case AIState::Idle:
      return HandleIdleState();
    case AIState::MovingToTarget:
      if (!currentTarget || HasReachedTarget()) ChangeAIState(AIState::Idle);
      return;
    case AIState::Collecting:
      return HandleCollectingState();
    case AIState::Stealing:
      return HandleStealingState();
    case AIState::Escaping:
      return HandleEscapingState();
    case AIState::Attacking:
      return HandleAttackingState();
    case AIState::DefendingBase:
      return HandleDefendingBaseState();
    case AIState::ReturnToBase:
      return HandleReturnToBaseState();
    case AIState::Stun:
      movement = Vec2{0};
      // The behaviour follows the player's own state and ends only when that is no longer stunned.
      if (currentState != PlayerState::Stunned) ChangeAIState(AIState::Idle);
      return;
    case AIState::Hunting:
      return HandleHuntingState();
    case AIState::Patrolling:
      return HandlePatrollingState();
    case AIState::CollectingMoney:
      return HandleCollectingMoneyState();
    case AIState::Enraged:
      if (enragedStartTime < 0) StampRageStart();
      return HandleEnragedState();
    case AIState::Shopping:
      return HandleShoppingState();
    case AIState::UpgradingMogwick:
      return HandleUpgradingMogwickState();
  }
}

void AIPlayerController::HandleIdleState() {
  StopNavigation();
  GetNearbyEnemyPlayers();
  const Character enemy = FirstEnemyNear(Position(), PERSONAL_SPACE);
  if (!enemy) return;
  // One roll settles it: 30% attack, and otherwise the player starts to patrol in the same frame.
  // A carrier never attacks from here.
  if (!isCarrying && Chance(0.3f)) return Attack(enemy);
  ChangeAIState(AIState::Patrolling);
}

void AIPlayerController::HandleReturnToBaseState() {
  if (!myBase) return ChangeAIState(AIState::Idle);
  // Still on the way, which entry into this behaviour has set.
  if (!IsInInteractionRange(myBase->GetObject())) return;
  StopNavigation();
  if (isCarrying) return;  // The entrance takes the creature in.
  ShowSuccessEmoji();
  TryLockMyBaseViaSwitch();
  ChangeAIState(AIState::Idle);
}

// True means that the player is still on its way to the switch. False means that it was just
// pressed, or that there is none to press because the base is missing, already locked or has no
// switch.
bool AIPlayerController::TryLockMyBaseViaSwitch() {
  const auto lockSwitch = myBase && !myBase->isLocked ? myBase->GetInChildren<BaseSwitchTrigger>(true) : nullptr;
  if (!lockSwitch) return false;
  const bool reached = DistanceTo(*lockSwitch) <= SWITCH_REACH;
  reached ? myBase->OnSwitchActivated(this) : Pursue(lockSwitch);
  return !reached;
}

void AIPlayerController::HandlePatrollingState() {
  if (!myBase) return ChangeAIState(AIState::Idle);
  // Close enough to the old point, so the next one is drawn and the patrol does not come to rest.
  if (navAgent && navAgent->RemainingDistance() < PATROL_POINT_REACH) StartPatrolling();
  if (isCarrying) return;
  for (const Character& enemy : GetNearbyEnemyPlayers()) {
    const float distance = DistanceTo(*enemy);
    // Rolled for each enemy in each frame. At a distance of 3 and within detectionRange, both
    // chances apply, which makes 1 - 0.7 * 0.75 = 47.5%. Below 2 no roll is needed.
    if (distance < 2 || (distance < 3.5f && Chance(0.3f)) || (distance < detectionRange && Chance(0.25f)))
      return Attack(enemy);
  }
}

void AIPlayerController::HandleStunState() {
  BasePlayerController::HandleStunState();
  // The base class may have ended the stun in the call above, and what follows would disable the
  // agent again.
  if (currentState != PlayerState::Stunned) return;  // It is over, and the agent has just been handed back.

  if (navAgent) navAgent->SetEnabled(false);
  if (isCarrying) {
    Log::Info("<color=orange>AI {}: Dropping mogwick due to stun</color>", Name());
    DropMogwick();
    // Covers the case that dropping left the reference in place.
    if (carriedMogwick) ClearCarry("Force clearing carry state after drop");
  }
  // Goes through the regular exit, which also resets the clock of the theft.
  if (currentAIState == AIState::Stealing) ChangeAIState(AIState::Idle);
  currentTarget = nullptr;
  stealTargets.clear();
  freeMogwicks.clear();
  ResetUpgradeProcess();
}

void AIPlayerController::OnExitStuned() {
  if (navAgent) navAgent->SetEnabled(true);
  stuckTimer = 0;
  stealingStartTime = NEVER;
  // Lifts what is left of the cooldown, including the quiet time set in OnStart.
  lastStealTime = 0;
  if (isCarrying) ClearCarry("Still carrying after stun exit - clearing flag");
  if (isProcessingUpgrade) ResetUpgradeProcess();
  // A shopper that was interrupted may go on without waiting for the cooldown.
  if (currentAIState == AIState::Shopping) lastShoppingTime = 0;
}

// Clears flag and reference together, as they must agree. It changes only the player's own record
// and does nothing to the creature.
void AIPlayerController::ClearCarry(std::string_view why) {
  Log::Warning("<color=red>AI {}: {}</color>", Name(), why);
  carriedMogwick = nullptr;
  isCarrying = false;
}

}  // namespace Kettlemoor::GamePlay

/*
 * Turns the wishes of the behaviours into movement of the navigation agent. SetDestination is the
 * gate that the walking helpers share: it moves a wished point onto walkable ground before the
 * agent gets it. In each frame the agent's velocity is copied back into movement and its pace is
 * set anew, while RefreshPathEvery re-aims at a currentTarget that may have moved. CheckIfStuck
 * watches the progress made and ends behaviours that no longer get anywhere.
 */
#include "game/gameplay/ai/AIPlayerController.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/platform/Log.h"
#include "game/gameplay/ai/Choices.h"
#include "game/gameplay/base/PlayerBase.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr float ON_SURFACE_DISTANCE = 1;
constexpr float SURFACE_SEARCH_DISTANCE = 5;
// Compared with squared lengths, which saves the root; it corresponds to a speed of about 0.32.
constexpr float WALKING_SQR_SPEED = 0.1f;
constexpr float DETOUR_RADIUS = 3;

}  // namespace

void AIPlayerController::InitializeNavAgent() {
  navAgent = Get<NavAgent>();
  // The player lives on without an agent: CanNavigate then answers no, and the walking helpers do
  // nothing.
  if (!navAgent) return Log::Error("NavAgent component missing on {}!", Name());
  navAgent->speed = baseSpeed;
  navAgent->radius = navAgentRadius;
  navAgent->stoppingDistance = navMeshStoppingDistance;
  navAgent->acceleration = navAgentAcceleration;
  navAgent->angularSpeed = navAgentAngularSpeed;
  navAgent->avoidsOthers = true;
}

bool AIPlayerController::CanNavigate() const { return navAgent && navAgent->IsEnabled(); }

// Either record of a stun is enough, the player's own state or the behaviour.
bool AIPlayerController::IsStunned() const {
  return currentState == PlayerState::Stunned || currentAIState == AIState::Stun;
}

bool AIPlayerController::IsValidNavMeshPosition(Vec2 point) {
  return Navigation::NearestPoint(point, ON_SURFACE_DISTANCE).has_value();
}

void AIPlayerController::SetDestination(Vec2 point) {
  if (!CanNavigate()) return;
  const auto nearest = Navigation::NearestPoint(point, SURFACE_SEARCH_DISTANCE);
  if (!nearest) return Log::Warning("{}: No walkable ground near {}", Name(), ToText(point));
  // A point 0.6 off the surface is passed on as it is, while one 3 off is replaced by the nearest
  // walkable point. With nothing walkable within 5 the function has already returned, and the old
  // destination stays.
  targetPosition = Distance(*nearest, point) <= ON_SURFACE_DISTANCE ? point : *nearest;
  navAgent->SetDestination(targetPosition);
}

void AIPlayerController::WalkTo(const Ref<Component>& target) {
  if (target) SetDestination(target->Position());
}

void AIPlayerController::Pursue(const Ref<Component>& target) {
  Target(target);
  WalkTo(target);
}

// Meant to be called in every frame until it returns true: each call walks towards the target's
// present position, so a moving one is followed. The target must not be null.
bool AIPlayerController::ArriveAt(const Ref<Component>& target) {
  const bool arrived = IsInInteractionRange(target->GetObject());
  arrived ? StopNavigation() : WalkTo(target);
  return arrived;
}

void AIPlayerController::StopNavigation() {
  if (!CanNavigate()) return;
  navAgent->ResetPath();
  // Otherwise the last walking direction would remain in movement after the path is gone.
  movement = Vec2{0};
}

void AIPlayerController::SetAgentSpeed(float factor) {
  // Always a share of baseSpeed and not of the present speed, so repeated calls do not add up.
  if (navAgent) navAgent->speed = baseSpeed * factor;
}

float AIPlayerController::CalculateSpeedMultiplier() const {
  float factor = isCarrying ? carrySpeedMultiplier : 1;
  if (hasSpeedBoost) factor *= speedBoostMultiplier;
  if (currentAIState == AIState::Attacking) factor *= 0.8f;
  if (currentAIState == AIState::Escaping) factor *= 1.2f;
  return factor;
}

void AIPlayerController::UpdateNavAgentMovement() {
  if (!CanNavigate()) return;
  if (IsStunned()) return StopNavigation();
  const Vec2 velocity = navAgent->Velocity();
  // Very slow drifting counts as standing, so it gives no direction.
  movement = navAgent->HasPath() && SqrLength(velocity) > WALKING_SQR_SPEED ? Normalized(velocity) : Vec2{0};
  SetAgentSpeed(CalculateSpeedMultiplier());
}

// All callers share one timestamp. A refresh made for one interval also postpones the next one for
// the other, and the shorter interval sets the rhythm.
void AIPlayerController::RefreshPathEvery(float interval) {
  if (Time::Now() < lastPathUpdateTime + interval) return;
  UpdatePathToTarget();
  lastPathUpdateTime = Time::Now();
}

void AIPlayerController::UpdatePathToTarget() {
  // These steer for something else in every frame, so an old target would only make them stumble.
  const bool steered = currentAIState == AIState::Shopping || currentAIState == AIState::UpgradingMogwick ||
                       currentAIState == AIState::Enraged;
  if (currentTarget && !IsStunned() && !steered) SetDestination(currentTarget->Position());
}

bool AIPlayerController::HasReachedTarget() const {
  // While a path is still being worked out, the remaining distance says nothing about the new
  // target.
  if (!navAgent || !currentTarget || navAgent->IsPathPending()) return false;
  if (navAgent->RemainingDistance() >= navMeshStoppingDistance) return false;
  // Being close is not enough: the agent must also have finished its path or come nearly to rest.
  return !navAgent->HasPath() || SqrLength(navAgent->Velocity()) < WALKING_SQR_SPEED;
}

void AIPlayerController::StartPatrolling() { SetDestination(GetRandomPatrolPoint()); }

// Mostly on a wide ring around the base, now and then close to it.
Vec2 AIPlayerController::GetRandomPatrolPoint() const {
  if (!myBase) return Position();
  const bool wide = Chance(0.7f);
  const Vec2 offset = Random::InsideUnitCircle();
  // Normalizing puts the wide points on a ring 8 to 15 away. The close ones keep their random
  // length, so they may fall anywhere from the base itself to 6 away.
  return myBase->Position() +
         (wide ? Normalized(offset) * Random::Range(8.0f, 15.0f) : offset * Random::Range(3.0f, 6.0f));
}

void AIPlayerController::MoveToSpawnerArea() {
  if (nearestSpawner) SetDestination(nearestSpawner->Position() + Random::InsideUnitCircle() * SPAWNER_WAIT_RADIUS);
}

// The distance is that of one frame, so ordinary walking counts as being stuck too. Several behaviours have no other
// end, and rely on it.
void AIPlayerController::CheckIfStuck() {
  if (currentAIState == AIState::Idle || currentAIState == AIState::Stun || currentAIState == AIState::Patrolling) {
    stuckTimer = 0;
    return;
  }
  // The frames must follow one another: a single frame with enough movement sets the timer back to
  // zero.
  stuckTimer = Distance(lastPosition, Position()) < STUCK_CHECK_DISTANCE ? stuckTimer + Time::Delta() : 0;
  if (stuckTimer > STUCK_TIME_THRESHOLD) HandleStuckState();
  lastPosition = Position();
}

void AIPlayerController::HandleStuckState() {
  StopNavigation();
  SetDestination(Position() + Random::InsideUnitCircle() * DETOUR_RADIUS);
  stuckTimer = 0;
  // A thief keeps its behaviour, which has a timeout of its own. The others give up and wait for
  // the next decision.
  if (currentAIState != AIState::Stealing) ChangeAIState(AIState::Idle);
}

}  // namespace Kettlemoor::GamePlay

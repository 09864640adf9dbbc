/*
 * Runs the character's state machine and moves its body. Each update goes to the handler of the
 * current state, which reads input, may ask ChangeState for another state and then refreshes the
 * animation. The fixed step separately turns `movement` into velocity, so input and physics meet
 * only in that field and in the state. Timed effects end through named delayed calls, and a small
 * wallet closes the file.
 */
#include "game/gameplay/player/BasePlayerController.h"

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/platform/Log.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/gameplay/player/InteractionDetector.h"

namespace Kettlemoor::GamePlay {
namespace {

// The share of the gap to the wanted velocity that is closed in a second.
constexpr float ACCELERATION = 15;
// Twice ACCELERATION, so a character stops more sharply than it sets off. With a step of 0.02 s,
// braking would close 0.6 of the gap per step and accelerating 0.3.
constexpr float BRAKING = 30;

constexpr float ATTACKING_SPEED_FACTOR = 0.3f;

}  // namespace

void BasePlayerController::OnCreate() {
  rb = Get<Body>();
  eSpine = Get<ESpine>();
  interactionDetector = Get<InteractionDetector>();
  // A missing part is only reported; the code that uses it checks for null and does without.
  if (!rb) Log::Error("Body component missing on {}!", Name());
  if (!eSpine) Log::Error("ESpine component missing on {}!", Name());
}

void BasePlayerController::OnStart() {
  InitializeCharacter();
  currentMoveSpeed = baseSpeed;
  if (const PlayerState initial = GetInitialState(); initial != PlayerState::None) ChangeState(initial);
}

void BasePlayerController::OnUpdate() {
  if (!_isInTransition) OnUpdateState(currentState);
}

// Delayed calls, tweens and listeners all end with the component.
void BasePlayerController::OnDestroy() { HideCurrentEmoji(); }

void BasePlayerController::ChangeState(PlayerState newState) {
  // Asking for the current state does nothing, so the request made on every update neither
  // restarts the animation nor resets the wait for an antic.
  if (newState == currentState || _isInTransition) return;
  _isInTransition = true;
  _lastState = currentState;
  // The exit handler still sees the old currentState, while the enter handler and the listeners
  // see the new one. The transition flag stays up until the listeners are done, so a change they
  // ask for is dropped.
  OnExitState(currentState);
  currentState = newState;
  OnEnterState(newState);
  OnStateChanged(_lastState, newState);
  _isInTransition = false;
}

void BasePlayerController::OnEnterState(PlayerState state) {
  switch (state) {
    case PlayerState::Idle:
      // Every entry into Idle starts the wait anew, so short stops never reach an antic.
      freeAnim_ = {.nextTime = Time::Now() + INITIAL_IDLE_DELAY};
      return PlayIdleAnimation();
    case PlayerState::Walk:
    case PlayerState::Carry:
      return PlayStateAnimation(state);
    case PlayerState::Attack:
      if (isCarrying) return PlayStateAnimation(PlayerState::Carry);
      _attackStartTime = Time::Now();
      return PlayStateAnimation(state, false);
    case PlayerState::Stunned:
      movement = Vec2{0};
      return PlayStateAnimation(PlayerState::Idle);
    case PlayerState::Dead:
      movement = Vec2{0};
      // Nothing updates a dead character any more, so the creature has to be let go on entry.
      if (isCarrying) DropMogwick();
      return;
    default:
      return;
  }
}

void BasePlayerController::OnExitState(PlayerState state) {
  if (state == PlayerState::Idle) ResetIdleAnimations();
  if (state == PlayerState::Stunned) {
    OnExitStuned();
    // Cleared however the stun ended, or a leftover time could cut a later knock-back short.
    // OnExitStuned runs first and can still read it.
    stunDuration = 0;
  }
}

void BasePlayerController::OnUpdateState(PlayerState state) {
  ForgetLostMogwick();
  switch (state) {
    case PlayerState::Idle:
    case PlayerState::Walk:
    case PlayerState::Carry:
    case PlayerState::Immortal:
      HandleInput();
      // Input may have changed the state just now, so this asks currentState and not the
      // parameter.
      if (currentState == PlayerState::Idle) HandleIdleAnimations();
      CheckStateTransitions();
      if (state != PlayerState::Immortal) ShowStunEffect(false);
      break;
    case PlayerState::Attack:
      isCarrying ? HandleInput() : HandleAttackState();
      ShowStunEffect(false);
      break;
    case PlayerState::Stunned:
      HandleStunState();
      break;
    case PlayerState::Dead:
      // Returning here skips UpdateAnimation too, so the dead keep their last facing.
      return;
    default:
      break;
  }
  UpdateAnimation();
}

PlayerState BasePlayerController::StateForMovement() const {
  if (!IsMoving()) return PlayerState::Idle;
  return isCarrying ? PlayerState::Carry : PlayerState::Walk;
}

PlayerState BasePlayerController::DetermineTargetState() const {
  // Answering with the current state makes the following ChangeState a no-op, so movement cannot
  // end a stun or death.
  return IsStunnedOrDead() ? currentState : StateForMovement();
}

void BasePlayerController::CheckStateTransitions() {
  // HandleInput may have started a swing a moment ago, and without this check walking or standing
  // would cancel it in the same update.
  if (currentState != PlayerState::Attack) ChangeState(DetermineTargetState());
}

void BasePlayerController::HandleAttackState() {
  // Read before HandleInput, which may turn the movement and with it select an attack animation of
  // another length.
  const float duration = GetAttackAnimationDuration();
  HandleInput();
  if (Time::Now() >= _attackStartTime + duration) ChangeState(StateForMovement());
}

float BasePlayerController::CalculateCurrentSpeed() const {
  // The factors multiply: a speed of 3 while carrying (0.6) and boosted (2) gives 3.6.
  return currentMoveSpeed * (isCarrying ? carrySpeedMultiplier : 1) * (hasSpeedBoost ? speedBoostMultiplier : 1);
}

void BasePlayerController::HandleMovement() {
  if (!rb) return;
  // A stunned or dead character is stopped outright on each step instead of braking gradually.
  if (IsStunnedOrDead()) return rb->SetVelocity(Vec2{0});
  if (!IsMoving()) return rb->SetVelocity(Lerp(rb->Velocity(), Vec2{0}, Time::FIXED_STEP * BRAKING));

  const bool swinging = currentState == PlayerState::Attack && !isCarrying;
  // Normalizing makes a slight push as fast as a full one. A swing cuts a speed of 3 to 0.9, but
  // not for a carrier.
  const Vec2 wanted = Normalized(movement) * CalculateCurrentSpeed() * (swinging ? ATTACKING_SPEED_FACTOR : 1);
  rb->SetVelocity(Lerp(rb->Velocity(), wanted, Time::FIXED_STEP * ACCELERATION));
}

void BasePlayerController::Halt() {
  // Clearing the movement alone would leave the body coasting until the braking had used up its
  // velocity.
  movement = Vec2{0};
  if (rb) rb->SetVelocity(Vec2{0});
}

void BasePlayerController::CallOnceAfter(const std::string& name, float seconds, std::function<void()> call) {
  // The newest call sets the end: a 5 s boost renewed after 3 s ends 8 s after the first one
  // began.
  CancelCall(name);
  CallLater(name, seconds, std::move(call));
}

void BasePlayerController::ApplySpeedBoost(float duration) {
  hasSpeedBoost = true;
  CallOnceAfter("RemoveSpeedBoost", duration, [this] { RemoveSpeedBoost(); });
}

void BasePlayerController::ApplyImmortal(float duration) {
  ChangeState(PlayerState::Immortal);
  CallOnceAfter("RemoveImmortal", duration, [this] { RemoveImmortal(); });
}

void BasePlayerController::RemoveImmortal() {
  // By the time this call comes another state may have taken over, and that one must not be cut
  // short.
  if (currentState == PlayerState::Immortal) ChangeState(PlayerState::Idle);
}

void BasePlayerController::AddMoney(int amount) { money = SaturatingAdd(money, amount); }

bool BasePlayerController::SpendMoney(int amount) {
  if (money < amount) return false;
  // A negative amount passes the check above and adds money, so the difference is taken in 64 bits
  // and then clamped to the range of int.
  money = SaturateToInt(int64_t{money} - amount);
  return true;
}

}  // namespace Kettlemoor::GamePlay

/*
 * Decides when a character may swing, whom the swing hits and what the hit does to the one struck.
 * TryAttack checks the cooldown, enters the Attack state, picks a target at once and schedules the
 * hit, which arrives through the target's TakeDamage and may end in AppleFlyStun. That knock-back
 * and the timed ApplyStun share the Stunned state but end differently: the first by a delayed
 * call, the second by HandleStunState watching the clock.
 */
#include "game/gameplay/player/BasePlayerController.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/gameplay/booster/BoosterSystem.h"

namespace Kettlemoor::GamePlay {
namespace {

// A sideways swing aims somewhat upwards, where the bodies are drawn.
constexpr float SIDEWAYS_AIM_LIMIT = 0.3f;
constexpr float SIDEWAYS_AIM_LIFT = 0.5f;

constexpr float KNOCK_BACK_DISTANCE = 4;
constexpr float KNOCK_BACK_HEIGHT = 1;
constexpr float KNOCK_BACK_SECONDS = 0.4f;

}  // namespace

float BasePlayerController::GetAttackAnimationDuration() const {
  const float duration = eSpine ? eSpine->GetAnimationDuration(GetAttackAnimationIndex()) : 0;
  // A missing skeleton or an animation without length falls back to attackCooldown, so the
  // cooldown and the hit delay still have a length to scale.
  return duration > 0 ? duration : attackCooldown;
}

bool BasePlayerController::CanAttack() const {
  if (currentState == PlayerState::Attack || IsStunnedOrDead()) return false;
  // With a 0.5 s animation and a factor of 2, the next swing is possible 1 s after the last one
  // began.
  return Time::Now() >= lastAttackTime + GetAttackAnimationDuration() * attackCooldownParam;
}

bool BasePlayerController::IsInAttackRange(Ref<SceneObject> target) const {
  return target && SqrLength(target->Position() - Position()) <= attackRange * attackRange;
}

Vec2 BasePlayerController::GetAttackDirection() const {
  // Standing still gives no heading, so the side the skeleton faces decides; without a skeleton
  // the aim is to the left.
  if (!IsMoving()) return {eSpine && !eSpine->IsFlippedX() ? 1 : -1, SIDEWAYS_AIM_LIFT};
  const Vec2 heading = Normalized(movement);
  // A heading of (1, 0) becomes about (0.89, 0.45), while a steeper one such as (0.6, 0.8) is
  // kept.
  return std::abs(heading.y) < SIDEWAYS_AIM_LIMIT ? Normalized({heading.x, SIDEWAYS_AIM_LIFT}) : heading;
}

Ref<BasePlayerController> BasePlayerController::FindAttackTarget() const {
  const Vec2 centre = Position() + GetAttackDirection() * attackRange;
  for (const Ref<Collider>& collider : Physics::OverlapCircle(centre, attackRange, attackableLayer)) {
    const auto character = collider->Get<BasePlayerController>();
    // The attacker's own collider can lie on the attackable layer, so it has to be skipped. The
    // first other character found wins, not the nearest.
    if (character && character != this) return character;
  }
  return nullptr;
}

void BasePlayerController::TryAttack() {
  if (!CanAttack()) return;
  // Set before a target is looked for, so a swing at nothing costs the cooldown too.
  lastAttackTime = Time::Now();
  ChangeState(PlayerState::Attack);
  if (const auto target = FindAttackTarget())
    LandHitAfter(GetAttackAnimationDuration() * delayAttack * (hasSpeedBoost ? 1 : QUICK_HIT_FACTOR), target);
}

void BasePlayerController::LandHitAfter(float delay, Ref<BasePlayerController> target, Action<> afterHit) {
  // Position() is read when the hit lands, so the knock-back points away from where the attacker
  // is then. The range is not checked again.
  const auto land = [this, target, afterHit] {
    target->TakeDamage(Position());
    OnPlayerAttacked(target);
    afterHit();
  };
  Tweens::DelayedCall(this, delay, land).SetOwner(target);
}

void BasePlayerController::TakeDamage(Vec2 source) {
  if (IsStunnedOrDead()) return;
  if (currentState == PlayerState::Immortal || hasShield)
    return Log::Info("🛡️ {} shield blocked attack! Shield consumed.", playerName);

  if (attackExplosionFX) attackExplosionFX->SetActive(true);
  if (isCarrying) {
    DropMogwick();
    Log::Info("💥 {} was attacked and dropped mogwick!", playerName);
  }
  AppleFlyStun(source, onHitStunDuration);
}

bool BasePlayerController::HasActiveShieldBooster() const {
  const auto boosters = Get<BoosterSystem>();
  return boosters && boosters->IsShieldActive();
}

void BasePlayerController::AppleFlyStun(Vec2 source, float duration) {
  // Unlike ApplyStun, this lets an already stunned character through: ChangeState then does
  // nothing, but the fall and the jump start afresh.
  if (currentState == PlayerState::Immortal || currentState == PlayerState::Dead || HasActiveShieldBooster()) return;
  ChangeState(PlayerState::Stunned);
  Halt();
  ShowStunEffect(true);

  const auto getUpLater = [this, duration] {
    CallOnceAfter("changeStateIdle", duration, [this] { changeStateIdle(); });
  };
  // Has to follow ChangeState, because entering Stunned plays the idle animation, which would
  // replace the fall.
  if (eSpine) eSpine->PlayAnimation(failAnimIndex, false, 1, {this, getUpLater});
  // If the fall did not start, there is no end of it to wait for, so the timer starts now;
  // otherwise the character would stay stunned.
  if (!eSpine || !eSpine->IsAnimationPlaying(failAnimIndex, 0)) getUpLater();

  // A source at the same x counts as being on the right, so the character flies left.
  const Vec2 away{Position().x <= source.x ? -KNOCK_BACK_DISTANCE : KNOCK_BACK_DISTANCE, 0};
  Tweens::LocalJump(GetObject(), Self().LocalPosition() + away, KNOCK_BACK_HEIGHT, 1, KNOCK_BACK_SECONDS);
}

void BasePlayerController::ApplyStun(float duration) {
  if (currentState == PlayerState::Immortal || IsStunnedOrDead() || HasActiveShieldBooster()) return;
  ShowStunEffect(true);
  Halt();
  stunDuration = duration;
  stunStartTime = Time::Now();
  ChangeState(PlayerState::Stunned);
  CallOnceAfter("RestoreAfterStun", duration, [this] { RestoreAfterStun(); });
}

void BasePlayerController::HandleStunState() {
  // A stunDuration of 0 marks a knock-back, which changeStateIdle ends instead. A stun of 2 s
  // begun at 10 ends on the first update at or after 12.
  if (stunDuration <= 0 || Time::Now() < stunStartTime + stunDuration) return;
  stunDuration = 0;
  ChangeState(PlayerState::Idle);
}

void BasePlayerController::RestoreAfterStun() {
  // The character may still be stunned when this call comes, and then the effect has to stay.
  if (currentState != PlayerState::Stunned) ShowStunEffect(false);
}

void BasePlayerController::ShowStunEffect(bool shown) {
  if (stunEffect) stunEffect->SetActive(shown);
}

}  // namespace Kettlemoor::GamePlay

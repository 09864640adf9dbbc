/*
 * Runs a placed trap from its spawn animation to the release of its victim. The trigger stays off
 * until the spawn animation ends; then the first valid character to enter closes the trap, which
 * attaches itself to that victim. The hold is a routine on the victim that zeroes its speed, may
 * shake its loot loose, stuns it, waits, restores it and destroys the trap. A trap nobody steps in
 * goes when its lifetime runs out.
 */
#include "game/gameplay/booster/TrapController.h"

#include "app/gameplay/GameEvent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "game/gameplay/ai/AIPlayerController.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/ui/Feedback.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr float DEFAULT_RADIUS = 0.5f;
constexpr float VISIBLE_SHARE_OF_HOLD = 0.5f;

// A shield saves only the loot: the caller stuns and holds the victim either way.
void TakeLootUnlessShielded(BasePlayerController& victim) {
  if (!victim.isCarrying) return;
  if (victim.hasShield || victim.HasActiveShieldBooster())
    return Log::Info("🛡️ {} shield protected mogwick from trap!", victim.playerName);
  victim.DropMogwick();
  Log::Info("🕳️ Trap forced {} to drop mogwick!", victim.playerName);
}

}  // namespace

void TrapController::Initialize(float duration, int ownerId) {
  trapDuration = duration;
  ownerPlayerId = ownerId;
}

void TrapController::OnStart() {
  RunRoutine(SpawnTrap());
  Destroy(GetObject(), lifetime);
}

Routine TrapController::SpawnTrap() {
  const auto jaws = trapVisual->Get<ESpine>();
  jaws->PlayAnimation(indexAnimSpawn, false);
  trapCollider = Get<CircleCollider>();
  if (!trapCollider) trapCollider = Self().Add<CircleCollider>(DEFAULT_RADIUS);
  trapCollider->SetKind(Collider::Kind::Trigger);
  // Disabled while the trap is still appearing, so nobody is caught before the animation has
  // played out.
  trapCollider->SetEnabled(false);
  co_await Seconds{jaws->GetAnimationDuration(indexAnimSpawn)};
  trapCollider->SetEnabled(true);
}

void TrapController::OnTriggerEnter(Ref<Collider> other) {
  const auto character = other->Get<BasePlayerController>();
  if (!isActivated && character && character->playerId != ownerPlayerId) ActivateTrap(character);
}

void TrapController::ActivateTrap(Ref<BasePlayerController> victim) {
  // Refused before `isActivated` is set, so the trap stays armed for the next character.
  if (victim->CurrentState() == PlayerState::Immortal || victim->IsStunnedOrDead()) return;
  isActivated = true;
  Self().SetParent(victim->GetObject());
  Self().SetLocalPosition(Vec2{0});
  if (trapVisual) {
    trapVisual->Get<ESpine>()->PlayAnimation(indexAnimClose, false);
    // Hides the visual partway through the hold: with 5 seconds, after 2.5.
    CallLater("HideTrapVisual", trapDuration * VISIBLE_SHARE_OF_HOLD, [this] { trapVisual->SetActive(false); });
  }
  if (trapEffect) trapEffect->SetActive(true);
  victim->RunRoutine(TrapPlayer(victim, GetObject(), trapDuration));
}

Routine TrapController::TrapPlayer(Ref<BasePlayerController> victim, Ref<SceneObject> trap, float duration) {
  const float speedBefore = std::exchange(victim->currentMoveSpeed, 0);  // 0 when another trap holds it too.
  TakeLootUnlessShielded(*victim);
  ApplyTrapEffectToPlayer(*victim, true, duration);
  co_await Seconds{duration};
  // A saved speed of 0 would leave the victim stuck for good, so `baseSpeed` stands in for it.
  victim->currentMoveSpeed = speedBefore > 0 ? speedBefore : victim->baseSpeed;
  ApplyTrapEffectToPlayer(*victim, false, duration);
  Destroy(trap);
}

// Releasing changes only an opponent's AI state; for other characters it does nothing, as
// `ApplyStun` was given its duration at the start.
void TrapController::ApplyTrapEffectToPlayer(BasePlayerController& victim, bool enable, float duration) {
  if (enable) victim.ApplyStun(duration);
  auto* opponent = dynamic_cast<AIPlayerController*>(&victim);
  if (!opponent) return;
  opponent->ChangeAIState(enable ? AIState::Stun : AIState::Idle);
  if (!enable) return;
  DispatchEvent(opponent, GameEvent::SHOW_EMOJI_TRAP_SUCCESS);
  ShowToast("You trapped " + victim.playerName, ToastItemType::Error);
}

}  // namespace Kettlemoor::GamePlay

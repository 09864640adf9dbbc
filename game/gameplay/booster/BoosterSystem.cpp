/*
 * Lets a character use shield, speed and trap boosters, by key or through UseBooster, and holds
 * each back with a cooldown. availableBoosters and cooldownTimers run in parallel, so one index
 * from GetBoosterIndex serves both. UseBooster checks the cooldown, the unlocking and the
 * character's state, then spends one from stock or offers an ad when there is none; both ways lead
 * to Trigger, which starts the effect and the cooldown. Shield and speed run as routines that end
 * themselves after their duration.
 */
#include "game/gameplay/booster/BoosterSystem.h"

#include "app/analytics/TrackingParamCustom.h"
#include "app/audio/AudioController.h"
#include "app/gameplay/GameEvent.h"
#include "app/gameplay/ePool.h"
#include "app/monitor/GameData.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/skeleton/SkeletonGhost.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "game/gameplay/booster/TrapController.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/player/BasePlayerController.h"
#include "game/ui/Feedback.h"
#include "sdk/core/ComponentEventExtensions.h"
#include "sdk/mediation/controls/RewardControl.h"
#include "sdk/pooling/PoolServer.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr float SET_UP_DELAY = 1;
constexpr Vec2 SHIELD_BREAK_LIFT{0, 2};
constexpr float SHIELD_BREAK_SECONDS = 0.1f;
constexpr float BOOSTED_TEMPO = 2;

constexpr std::pair<Key, BoosterType> BOOSTER_KEYS[] = {
    {Key::Digit1, BoosterType::Shield}, {Key::Digit2, BoosterType::Speed}, {Key::Digit3, BoosterType::Trap}};

}  // namespace

void BoosterSystem::OnCreate() { playerController = Get<BasePlayerController>(); }

void BoosterSystem::OnStart() {
  availableBoosters = GameConfig::I()->boosterItemData.listBoosterData;
  // Until this has run there are no timers, so CanUseBooster refuses every booster.
  CallLater("SetUpBoosterSystem", SET_UP_DELAY, [this] { SetUpBoosterSystem(); });
}

void BoosterSystem::SetUpBoosterSystem() {
  cooldownTimers.assign(availableBoosters.size(), 0);
  if (skeletonSpeed) skeletonSpeed->spawning = speedActive;
}

void BoosterSystem::OnUpdate() {
  for (float& timer : cooldownTimers) {
    // The last step may take a timer slightly below 0, which is why readiness is tested with <= 0.
    if (timer > 0) timer -= Time::Delta();
  }
  // At most one booster is tried per frame, the first in table order: with 1 and 3 pressed
  // together, only the shield.
  const auto pressed = std::ranges::find_if(BOOSTER_KEYS, [](auto entry) { return Input::WasKeyPressed(entry.first); });
  if (pressed != std::end(BOOSTER_KEYS)) UseBooster(pressed->second);
}

int BoosterSystem::GetBoosterIndex(BoosterType type) const {
  const auto row = std::ranges::find(availableBoosters, type, &BoosterData::type);
  return row == availableBoosters.end() ? -1 : static_cast<int>(row - availableBoosters.begin());
}

// Empty for a type without a row, and before the timers are set up. CanUseBooster takes that as
// not ready, while GetCooldownTime gives 0 for it, so a 0 there does not prove that the booster
// can be used.
std::optional<float> BoosterSystem::TimerOf(BoosterType type) const {
  const int index = GetBoosterIndex(type);
  return index >= 0 && index < std::ssize(cooldownTimers) ? std::optional(cooldownTimers[index]) : std::nullopt;
}

bool BoosterSystem::CanUseBooster(BoosterType type) const {
  const auto timer = TimerOf(type);
  return timer && *timer <= 0;
}

float BoosterSystem::GetCooldownTime(BoosterType type) const { return TimerOf(type).value_or(0); }

Sprite BoosterSystem::GetBoosterIcon(BoosterType type) const {
  const int index = GetBoosterIndex(type);
  return index < 0 ? Sprite{} : availableBoosters[index].icon;
}

bool BoosterSystem::IsBoosterUnlocked(BoosterType type) const { return GameData::I()->IsBoosterUnlocked(type); }

void BoosterSystem::UnlockBooster(BoosterType type) {
  // Nothing is unlocked, and nothing reported, while the current base level is below the row's
  // levelBaseUnlock.
  for (const BoosterData& row : availableBoosters) {
    if (row.type == type && row.levelBaseUnlock <= GameData::I()->CurrentBaseLevel())
      GameData::I()->UnlockBooster(type);
  }
}

// True can also mean that an ad was offered and nothing has taken effect yet.
bool BoosterSystem::UseBooster(BoosterType type) {
  if (!CanUseBooster(type) || !IsBoosterUnlocked(type)) return false;
  if (playerController && playerController->IsStunnedOrDead()) return false;

  const int index = GetBoosterIndex(type);
  if (GameData::I()->GetBoosterAmount(type) <= 0) {
    OfferAd(index);
    return true;
  }
  Trigger(index);
  GameData::I()->UseBooster(type);
  DispatchEvent(this, GameEvent::USE_BOOSER);
  Log::Info("<color=green>qev_UseBooster</color>");
  return true;
}

void BoosterSystem::OfferAd(int index) {
  // This way spends no stock, and the cooldown begins only once the reward is granted.
  const auto onResult = [this, index](bool rewarded) {
    if (rewarded) return Trigger(index);
    Log::Info("<color=red>qev_Reward failed</color>");
    ShowRewardFailed();
  };
  SetAdLocation(TrackingParamCustom::Location::ui_manager);
  Mediation::RewardControl::I()->Show({this, onResult}, "none", "");
}

void BoosterSystem::Trigger(int index) {
  const BoosterData& row = availableBoosters[index];
  ActivateBoosterAction(row.type, row);
  cooldownTimers[index] = row.cooldown;
}

void BoosterSystem::ActivateBoosterAction(BoosterType type, const BoosterData& data) {
  if (type == BoosterType::Shield) ActivateShield(data.duration);
  if (type == BoosterType::Speed) ActivateSpeed(data.duration);
  // The row's duration is not used for a trap; PlaceTrap takes trapDuration.
  if (type == BoosterType::Trap) PlaceTrap();
}

void BoosterSystem::ActivateShield(float duration) {
  // The running effect is stopped first, or its end would break the renewed shield early: with a
  // duration of 10 seconds, used at 0 and again at 6, the shield would fall at 10 and not at 16.
  shieldRoutineHandle.Stop();
  shieldRoutineHandle = RunRoutine(ShieldEffect(duration));
  AudioController::PlaySound(AudioEvent::SFX_SKILL_SHIELD);
}

Routine BoosterSystem::ShieldEffect(float duration) {
  shieldActive = true;
  if (playerController) playerController->ApplyShield();
  ShowShield();
  co_await Seconds{duration};
  shieldActive = false;
  if (playerController) playerController->hasShield = false;
  BreakShield();
}

void BoosterSystem::ShowShield() {
  // A renewed shield is still shown, so its spawn animation does not play again.
  if (!shieldObject || shieldObject->IsActiveSelf()) return;
  shieldObject->SetActive(true);
  if (!skeletonShield) return;
  AnimationState& state = skeletonShield->skeleton.State();
  state.ClearTracks();
  state.SetAnimation(0, "spawn", false);
  state.AddAnimation(0, "idle", true);
}

void BoosterSystem::BreakShield() {
  if (!shieldObject) return;
  shieldObject->SetActive(false);
  const auto shards = PoolServer::I()->Pool(ToText(ePool::ShieldBreak));
  if (!shards) return;
  shards->obj()->SetPosition(shieldObject->Position() + SHIELD_BREAK_LIFT);
  PoolServer::I()->ReturnPool(shards, SHIELD_BREAK_SECONDS);
}

void BoosterSystem::ActivateSpeed(float duration) {
  speedRoutineHandle.Stop();
  speedRoutineHandle = RunRoutine(SpeedEffect(duration));
  AudioController::PlaySound(AudioEvent::SFX_SKILL_SPEEDBOOST);
}

Routine BoosterSystem::SpeedEffect(float duration) {
  Log::Info("<color=green>qev_SpeedEffect</color>");
  SetSpeedActive(true);
  co_await Seconds{duration};
  SetSpeedActive(false);
}

// speedActive guards the scaling, so renewing a running boost does not apply it twice. A time
// scale of 1 goes to 2, and the end multiplies by one half to bring it back to 1; a spawn interval
// of 0.1 goes to 0.05 and back in the same way.
void BoosterSystem::SetSpeedActive(bool active) {
  if (playerController) playerController->hasSpeedBoost = active;
  if (std::exchange(speedActive, active) == active) return;

  const float tempo = active ? BOOSTED_TEMPO : 1 / BOOSTED_TEMPO;
  if (const auto character = Get<SkeletonRenderer>()) character->skeleton.timeScale *= tempo;
  if (!skeletonSpeed) return;
  skeletonSpeed->spawning = active;
  skeletonSpeed->spawnInterval /= tempo;
}

void BoosterSystem::PlaceTrap() {
  if (trapTemplate && playerController) {
    const auto trap = trapTemplate.Instantiate(nullptr, Position())->Get<TrapController>();
    if (trap) trap->Initialize(trapDuration, playerController->playerId);
  }
  AudioController::PlaySound(AudioEvent::SFX_SKILL_BEARTRAP);
}

}  // namespace Kettlemoor::GamePlay

/*
 * Turns the reward list of a base level into changes to the base, the player's money and the saved
 * data, then records the level itself. `GrantBaseLevel` reads the old multiplier and lock time
 * once and hands them to `ApplyReward` for every reward. The celebration is separate, so a caller
 * has to ask for it.
 */
#include "game/ui/popups/Rebirth.h"

#include "app/audio/AudioEvent.h"
#include "app/gameplay/GameEvent.h"
#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/gameplay/session/GameController.h"
#include "sdk/audio/AudioServer.h"
#include "sdk/core/EventDispatcher.h"

namespace Kettlemoor {
namespace {

void ApplyReward(PlayerBase& base, const BaseDatas::BaseReward& reward, float oldMultiplier, int oldLock) {
  // Amounts, ids and slot counts use this whole number; the multiplier below takes the unconverted
  // value, so that a fraction such as 0.5 survives.
  const int whole = SaturateToInt(reward.value);
  switch (reward.baseRewardType) {
    case BaseRewardType::MultiCash:
      // Adds to the multiplier from before the level: with 2 at the start, rewards of 0.5 and 1
      // end at 3, not 3.5.
      return base.SetCashMultiplier(oldMultiplier + reward.value);
    case BaseRewardType::Cash:
      return CurrencyManager::I()->AddCurrency(CurrencyType::Money, whole);
    case BaseRewardType::LockBaseTime:
      base.SetLockDuration(oldLock + whole);
      return base.SaveLockDurationToGameData();
    case BaseRewardType::UnlockMogwick:
      return GameData::I()->UnlockMogwick(whole);
    case BaseRewardType::Slot:
      base.maxSlots += whole;
      return base.UpdateSlotLockStates();
    case BaseRewardType::Booster:
      GameData::I()->UnlockBooster(static_cast<BoosterType>(whole));
      return EventDispatcher::Instance()->Dispatch(GameEvent::UNLOCK_BOOSER);
    default:
      Log::Warning("Unknown reward type: {}", ToText(reward.baseRewardType));
  }
}

}  // namespace

void GrantBaseLevel(PlayerBase& base, const BaseDatas::BaseData& level) {
  const float oldMultiplier = base.cashMultiplier;
  const int oldLock = base.LockDuration();
  for (const BaseDatas::BaseReward& reward : level.baseRewards) ApplyReward(base, reward, oldMultiplier, oldLock);
  GameData::I()->SetCurrentBaseLevel(level.level);
  base.level = level.level;
  // Comes last, so that the display is refreshed with the new level and rewards in place.
  base.RefreshUI();
}

void CelebrateRebirth() {
  if (const Ref<PlayerController> player = GameController::I()->GetLocalPlayer()) player->ShowEmojiJoy();
  AudioServer::I()->Shot(AudioEvent::SFX_BASE_UPGRADE);
}

}  // namespace Kettlemoor

/*
 * Opens a base in exchange for a rewarded ad: Interact asks for the ad, and OnAdFinished unlocks
 * the base if the reward was earned and shows a failure otherwise.
 */
#include "game/gameplay/base/UnlockBase.h"

#include "engine/platform/Log.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/ui/Feedback.h"

namespace Kettlemoor {

// A point that no base has claimed counts as unlocked.
bool UnlockBase::IsLocked() const { return _playerBase && _playerBase->isLocked; }

bool UnlockBase::CanInteract(Ref<BasePlayerController> character) {
  return character.As<PlayerController>() && _playerBase;
}

void UnlockBase::Interact(Ref<BasePlayerController> character) {
  if (!CanInteract(character)) return Log::Error("UnlockBase: {} cannot be used", Name());
  UnlockBaseAction();
}

void UnlockBase::UnlockBaseAction() {
  Log::Info("<color=yellow>qev_Begin_UnlockBaseAction</color>");
  RequestRewardedAd({this, &UnlockBase::OnAdFinished});
}

void UnlockBase::OnAdFinished(bool rewarded) {
  if (!rewarded) {
    Log::Error("qev_Rewardfailed");
    return ShowRewardFailed();
  }
  Log::Info("<color=yellow>qev_UnlockBaseAction</color>");
  // Relies on the base that CanInteract found before the ad was requested.
  _playerBase->UnlockBaseByAD();
}

}  // namespace Kettlemoor

/*
 * Runs the lock of a base: locking shuts the laser door, tells the listeners and starts a tween
 * that counts the remaining seconds down, and the tween's end unlocks the base again. Locking and
 * unlocking write the state through SetLockState before they raise an event, so listeners read the
 * new state. Locking a locked base does nothing, and so a second request neither extends nor
 * restarts the countdown.
 */
#include "game/gameplay/base/PlayerBase.h"

#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/base/LaserDoor.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/ui/popups/LockBasePopup.h"
#include "sdk/uisystem/UISystem.h"

namespace Kettlemoor::GamePlay {

void PlayerBase::SaveLockDurationToGameData() { GameData::I()->SetBaseLockDuration(_lockDuration); }

void PlayerBase::Interact(Ref<BasePlayerController> character) {
  if (IsOwnedBy(character)) LockBase();
}

void PlayerBase::OnSwitchActivated(Ref<BasePlayerController> character) {
  if (!IsOwnedBy(character) || isLocked) return;
  // An owner that is not a PlayerController gets no popup and locks at once for the base's own
  // duration.
  if (!character.As<PlayerController>()) return LockBase();

  const Ref<LockBasePopup> popup = UISystem::I()->ShowPanel<LockBasePopup>();
  if (!popup) return;
  popup->OnLockButtonPressed.Add(this, &PlayerBase::LockBase);
  popup->OnLockByADButtonPressed.Add(this, &PlayerBase::lockBaseByAd);
}

void PlayerBase::LockBaseByDuration(float duration) {
  if (isLocked) return;
  // Must come before the countdown, which starts from the lockTimeRemaining set here: with 60, the
  // tween runs from 60 to 0 in 60 seconds.
  SetLockState(true, duration);
  if (Door()) laserDoor->CloseDoor();
  OnLockStateChanged(true);
  StartLockCountdownWithDuration(duration);
}

void PlayerBase::StartLockCountdownWithDuration(float duration) {
  const auto countDown = [this](float remaining) {
    lockTimeRemaining = remaining;
    UpdateTimeLabel();
    OnLockTimeChanged(remaining);
  };
  lockTween.Kill();
  lockTween = Tweens::Value(this, lockTimeRemaining, 0, duration, countDown)
                  .SetEase(Ease::Linear)
                  .OnComplete({this, &PlayerBase::UnlockBase});
}

void PlayerBase::UnlockBase() {
  if (!isLocked) return;
  SetLockState(false, 0);
  if (Door()) laserDoor->OpenDoor();
  AnnounceUnlocked();
}

void PlayerBase::UnlockBaseByAD() {
  Log::Info("<color=yellow>qev_UnlockBaseByAD</color>");
  SetLockState(false, 0);
  if (!Door()) return Log::Error("qev_Laser door is null and cannot find LaserDoor component");
  laserDoor->OpenDoorByAD();
  AnnounceUnlocked();
}

void PlayerBase::AnnounceUnlocked() {
  lockTween.Kill();  // First, so that a listener may lock the base again.
  OnLockStateChanged(false);
  OnLockTimeChanged(0);
}

void PlayerBase::SetLockState(bool locked, float remaining) {
  isLocked = locked;
  lockTimeRemaining = remaining;
  UpdateLockVisuals();
}

// The scale is reset only when the search finds the door, not when laserDoor was already set.
Ref<LaserDoor> PlayerBase::Door() {
  if (laserDoor) return laserDoor;
  laserDoor = GetInChildren<LaserDoor>();
  if (laserDoor) laserDoor->ResetOriginalScale();
  return laserDoor;
}

}  // namespace Kettlemoor::GamePlay

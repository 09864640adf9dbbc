/*
 * Ties together a base's slots, creatures, multiplier and timed lock, and offers events to those
 * who follow them. The lock consists of a flag, a remaining time and a single tween, and private
 * helpers keep the icons and labels in step with it. The public fields are plain data, so writing
 * one directly updates no label and tells no listener. _lockDuration serves the normal lock and
 * AD_LOCK_DURATION the one from the popup's ad button.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/data/MogwickData.h"
#include "game/gameplay/mogwick/IInteractable.h"

namespace Engine {
class WorldLabel;
}
namespace Kettlemoor {
class UnlockBase;
}

namespace Kettlemoor::GamePlay {

class LaserDoor;
class MogwickEntity;
class Slot;

// One player's base: its slots and creatures, its cash multiplier, and the lock that keeps others out for a while.
class PlayerBase : public Component, public IInteractable {
 public:
  static constexpr const char* BASE_NAME_SUFFIX = "'s Base";
  static constexpr const char* CASH_MULTIPLIER_PREFIX = "x";
  static constexpr const char* LOCKED_TEXT = "LOCKED";
  static constexpr float AD_LOCK_DURATION = 120;

  // Owner and level.
  void Initialize(int playerId, const std::string& playerName);
  // Also sets the level and looks up maxSlots for it, both of which the shorter form leaves as
  // they are.
  void Initialize(int playerId, const std::string& playerName, int baseLevel);
  int OwnerId() const { return ownerId; }
  const std::string& OwnerName() const { return ownerName; }
  bool IsOwnerByPlayer() const;
  bool IsOwnedBy(Ref<BasePlayerController> character) const;
  float GetCashMultiplier() const { return cashMultiplier; }
  void SetCashMultiplier(float value);  // With its label.
  void ResetBase();
  void UpgradeBase();
  void RefreshUI();  // Also rewrites the local player's saved slots.

  // Slots. "Empty" and "available" ones are unlocked too.
  int CurrentSlots() const { return static_cast<int>(mogwicks.size()); }
  int AvailableSlots() const { return GetAvailableSlots(); }
  int GetAvailableSlots() const;
  Ref<Slot> GetEmptySlot() const;
  std::vector<Ref<Slot>> GetEmptySlots() const;
  std::vector<Ref<Slot>> GetAllSlots() const { return slots; }
  Ref<Slot> FindSlotOf(Ref<MogwickEntity> entity) const;
  void UpdateSlotLockStates();

  // Creatures.
  std::vector<Ref<MogwickEntity>> GetAllMogwicks() const { return mogwicks; }
  Ref<MogwickEntity> GetMogwickAtSlot(int slotIndex) const;  // By the order of arrival, not by slot.
  bool AddMogwick(Ref<MogwickEntity> entity);                // Into its `targetSlot`.
  bool AddMogwick(Ref<MogwickEntity> entity, Ref<Slot> slot);
  void RemoveMogwick(Ref<MogwickEntity> entity);  // The creature lives on.
  void RemoveAllMogwicks();                       // Destroys them, and leaves the saved entries alone.
  void SpawnMogwick(Ref<Slot> slot, const MogwickData::Data& data);
  void SpawnMogwick(Ref<Slot> slot, int id);

  // The lock. Times are in seconds.
  bool IsLocked() const { return isLocked; }
  float LockTimeRemaining() const { return lockTimeRemaining; }
  int LockDuration() const { return _lockDuration; }
  // Counts from the next lock on: a running countdown keeps its length, and nothing is saved until
  // SaveLockDurationToGameData is called.
  void SetLockDuration(int value) { _lockDuration = value; }
  void SaveLockDurationToGameData();
  void LockBase() { LockBaseByDuration(static_cast<float>(_lockDuration)); }
  void lockBaseByAd() { LockBaseByDuration(AD_LOCK_DURATION); }
  void LockBaseByDuration(float duration);
  void UnlockBase();
  void UnlockBaseByAD();
  // Only starts the clock. lockTimeRemaining must already hold the starting value, and isLocked
  // must be true for the end of the tween to unlock anything.
  void StartLockCountdown() { StartLockCountdownWithDuration(static_cast<float>(_lockDuration)); }
  void StartLockCountdownWithDuration(float duration);
  void OnSwitchActivated(Ref<BasePlayerController> character);

  bool CanInteract(Ref<BasePlayerController> character) override { return IsOwnedBy(character); }
  void Interact(Ref<BasePlayerController> character) override;

  int ownerId = 0;
  std::string ownerName;
  // A count that serves as the bound on slot indices; OnStart replaces it with the value for the
  // level.
  int maxSlots = 10;
  float cashMultiplier = 1;
  int level = 1;
  bool isLocked = true;
  // Rewritten at each step of the countdown, and 0 once unlocked.
  float lockTimeRemaining = 0;
  std::vector<Ref<MogwickEntity>> mogwicks;

  Ref<Kettlemoor::UnlockBase> unlockBaseTrigger;
  std::vector<Ref<Slot>> slots;
  // May be null until Door() has searched for it, so call Door() before using it.
  Ref<LaserDoor> laserDoor;
  Ref<WorldLabel> textLocked, TextLock, textTime, textPlayerName, textCashMulti;
  Ref<SceneObject> lockIcon, unlockIcon, lockedState;
  Ref<SceneObject> homeMarker;  // Shown on the local player's base.
  std::vector<Ref<SceneObject>> PropertysDefault, PropertysUpgrade;

  // Raised after isLocked and the lock's icons have changed; the argument is the new state.
  Event<bool> OnLockStateChanged;
  // Carries the seconds left at each step of the countdown, and 0 from AnnounceUnlocked.
  Event<float> OnLockTimeChanged;
  Event<Ref<MogwickEntity>> OnMogwickAdded, OnMogwickRemoved;

 protected:
  void OnStart() override;

 private:
  void InitializeSlotIds();
  void ClaimUnlockPoint();
  void Register(Ref<MogwickEntity> entity, Ref<Slot> slot);
  void FaceInwards(Ref<MogwickEntity> entity) const;
  void ReserveSlotsOfWalkers();

  void SetLockState(bool locked, float remaining);
  Ref<LaserDoor> Door();
  void AnnounceUnlocked();

  void UpdateNameLabel();
  void UpdateMultiplierLabel();
  void UpdateLockVisuals();
  void UpdateTimeLabel();

  int _lockDuration = 60;
  // The one countdown of this base. It is killed before another starts, so two never write
  // lockTimeRemaining at once.
  Tween lockTween;
};

}  // namespace Kettlemoor::GamePlay

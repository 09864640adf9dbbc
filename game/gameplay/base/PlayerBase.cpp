/*
 * Sets up a base, opens its slots up to a limit and keeps its labels and icons in step with its
 * state. maxSlots decides which slots are unlocked, and the cash multiplier feeds the rate that a
 * slot computes for its creature. A reset empties the slots first, then unlocks and reserves them
 * again, and ends with a fresh lock of full length. Labels, icons and list entries may be null, so
 * the display methods test them before use.
 */
#include "game/gameplay/base/PlayerBase.h"

#include <algorithm>

#include "app/audio/AudioEvent.h"
#include "app/monitor/GameData.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/render/WorldLabel.h"
#include "game/gameplay/base/LaserDoor.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/base/UnlockBase.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/BasePlayerController.h"
#include "sdk/audio/AudioServer.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr float MULTIPLIER_STEP = 0.1f;

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Show(const Ref<WorldLabel>& label, bool shown) {
  if (label) Show(label->GetObject(), shown);
}

void ShowDecorations(const std::vector<Ref<SceneObject>>& decorations, bool shown) {
  for (const Ref<SceneObject>& decoration : decorations) {
    if (!decoration) continue;
    if (const auto collider = decoration->Get<Collider>()) collider->SetEnabled(shown);
    decoration->SetActive(shown);
  }
}

}  // namespace

// The order matters: maxSlots is read before UpdateSlotLockStates uses it, and the lock duration
// before LockBase does.
void PlayerBase::OnStart() {
  maxSlots = GameConfig::I()->baseDatas.GetMaxSlots(level);
  _lockDuration = GameData::I()->BaseLockDuration();
  InitializeSlotIds();
  UpdateMultiplierLabel();
  UpdateLockVisuals();
  UpdateNameLabel();
  UpdateSlotLockStates();
  LockBase();
  ClaimUnlockPoint();
}

void PlayerBase::InitializeSlotIds() {
  if (slots.empty()) return Log::Warning("Slots array is null! Cannot initialize slot IDs.");
  // The index becomes the id under which a slot saves its creature and money, so reordering the
  // list moves saved entries to other places.
  for (int i = 0; i < std::ssize(slots); ++i) {
    if (slots[i]) slots[i]->SetID(i);
  }
  Log::Info("✅ Initialized {} slot IDs for base {}", slots.size(), ownerName);
}

void PlayerBase::ClaimUnlockPoint() {
  if (unlockBaseTrigger) unlockBaseTrigger->SetPlayerBase(this);
}

void PlayerBase::Initialize(int playerId, const std::string& playerName) {
  ownerId = playerId;
  ownerName = playerName;
  UpdateNameLabel();
}

void PlayerBase::Initialize(int playerId, const std::string& playerName, int baseLevel) {
  Initialize(playerId, playerName);
  level = baseLevel;
  maxSlots = GameConfig::I()->baseDatas.GetMaxSlots(level);
  UpdateSlotLockStates();
  Log::Info("🏠 Initialized PlayerBase ID {} with level {} (maxSlots: {})", ownerId, level, maxSlots);
}

bool PlayerBase::IsOwnerByPlayer() const { return GameData::I()->localPlayerId == ownerId; }

bool PlayerBase::IsOwnedBy(Ref<BasePlayerController> character) const { return character->playerId == ownerId; }

// Slots keep the rate they have already computed until UpdateMoneyPerSecond runs on them again, as
// RefreshUI makes it do.
void PlayerBase::SetCashMultiplier(float value) {
  cashMultiplier = value;
  UpdateMultiplierLabel();
}

void PlayerBase::UpdateSlotLockStates() {
  if (slots.empty()) return;
  // With maxSlots 10, indices 0 to 9 are unlocked and those from 10 on are locked.
  for (int i = 0; i < std::ssize(slots); ++i) {
    if (!slots[i]) continue;
    if (i < maxSlots) {
      slots[i]->UnlockSlot();
    } else {
      slots[i]->LockSlot();
      Log::Info("<color=red>qev_lock slot {}</color>", i);
    }
  }
  const bool enlarged = maxSlots > GameConfig::I()->baseDatas.maxSlotsDefault;
  ShowDecorations(PropertysUpgrade, enlarged);
  ShowDecorations(PropertysDefault, !enlarged);
  Log::Info("Updated slot lock states: {} slots unlocked out of {}", maxSlots, slots.size());
}

// The order of the steps matters: ResetSlot locks each slot and marks it empty,
// UpdateSlotLockStates reopens those below maxSlots, and ReserveSlotsOfWalkers then takes back the
// ones that creatures are still walking to.
void PlayerBase::ResetBase() {
  for (const Ref<Slot>& slot : slots) {
    if (slot) slot->ResetSlot();
  }
  mogwicks.clear();
  UpdateSlotLockStates();
  ReserveSlotsOfWalkers();

  // Sets the state directly, as LockBaseByDuration would return at once on a base that is already
  // locked.
  SetLockState(true, static_cast<float>(_lockDuration));
  OnLockStateChanged(true);
  OnLockTimeChanged(lockTimeRemaining);
  if (Door()) laserDoor->CloseDoor();
  StartLockCountdown();
}

void PlayerBase::ReserveSlotsOfWalkers() {
  for (const Ref<MogwickEntity>& creature : FindAllInScene<MogwickEntity>()) {
    if (creature->isMovingToBase && creature->ownerBase == this && creature->targetSlot) {
      creature->targetSlot->SetIsEmpty(false);
    }
  }
}

void PlayerBase::UpgradeBase() {
  ++level;
  ResetBase();
  // An upgrade adds 0.1, so 1.2 becomes 1.3. The slots are empty by now, so no creature is left
  // with a rate from the old multiplier.
  SetCashMultiplier(cashMultiplier + MULTIPLIER_STEP);
  SaveLockDurationToGameData();
  AudioServer::I()->Shot(AudioEvent::SFX_BASE_UPGRADE);
}

void PlayerBase::RefreshUI() {
  UpdateMultiplierLabel();
  UpdateNameLabel();
  UpdateLockVisuals();
  for (const Ref<Slot>& slot : slots) {
    if (slot) slot->UpdateMoneyPerSecond();
  }
  UpdateSlotLockStates();
  for (const Ref<Slot>& slot : slots) {
    if (slot) slot->WriteSavedEntries();
  }
}

void PlayerBase::UpdateNameLabel() {
  // An empty owner name leaves the old text standing.
  if (textPlayerName && !ownerName.empty()) textPlayerName->SetText(ownerName + BASE_NAME_SUFFIX);
  Show(homeMarker, IsOwnerByPlayer());
}

void PlayerBase::UpdateMultiplierLabel() {
  // Seven digits hide the error that sums of tenths gather.
  if (textCashMulti) textCashMulti->SetText(fmt::format("{}{:.7g}", CASH_MULTIPLIER_PREFIX, cashMultiplier));
}

void PlayerBase::UpdateLockVisuals() {
  Show(lockIcon, isLocked);
  Show(unlockIcon, !isLocked);
  Show(lockedState, isLocked);
  Show(textLocked, isLocked);
  if (textLocked && isLocked) {
    textLocked->SetText(LOCKED_TEXT);
    textLocked->SetColor(Colors::Red);
  }
  Show(TextLock, !isLocked);
  UpdateTimeLabel();
}

// A remaining time of 125.9 shows as 02:05, and the last fraction of a second as 00:00.
void PlayerBase::UpdateTimeLabel() {
  const bool counting = isLocked && lockTimeRemaining > 0;
  Show(textTime, counting);
  if (!textTime || !counting) return;
  const int seconds = FloorToInt(lockTimeRemaining);
  textTime->SetText(Padded(seconds / 60, 2) + ":" + Padded(seconds % 60, 2));
}

}  // namespace Kettlemoor::GamePlay

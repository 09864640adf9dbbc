/*
 * Holds one creature, adds its income to a total every second and saves both for the local player.
 * AddMogwick places the creature, computes its rate and starts the routine; the methods here that
 * empty the slot go through ForgetMogwick, which stops the routine and clears the money. They
 * differ in what becomes of the creature: RemoveMogwick hands it back, ClearSlot and the resets
 * destroy it, and FinalizeStealSuccess does not touch it. Saved entries are written from the
 * current state, so the slot must be emptied before they are removed.
 */
#include "game/gameplay/base/Slot.h"

#include "app/monitor/GameData.h"
#include "engine/core/Text.h"
#include "engine/platform/Log.h"
#include "engine/render/WorldLabel.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "game/gameplay/base/GreenStand.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/gameplay/session/GameController.h"

namespace Kettlemoor::GamePlay {

void Slot::OnCreate() {
  parentBase = GetInParent<PlayerBase>();
  isLocked = true;
  ForgetMogwick();
  UpdateVisuals();
  if (!greenStand) return;
  greenStand->SetOwnerBase(parentBase);
  greenStand->SetOwnerSlot(this);
}

std::string Slot::GetSlotInfo() const {
  if (isEmpty) return fmt::format("Slot {}: EMPTY", Number());
  return fmt::format("Slot {}: {} | ${}.00/s | Total: ${}.00", Number(),
                     currentMogwick ? currentMogwick->data.mogwickName : "Unknown", moneyPerSecond,
                     totalMoneyGenerated);
}

// isEmpty is not tested, because a slot reserved for a walking creature is already marked as not
// empty when that creature arrives.
bool Slot::AddMogwick(Ref<MogwickEntity> entity) {
  if (!entity) {
    Log::Warning("Cannot add null MogwickEntity to slot!");
    return false;
  }
  if (isLocked) {
    Log::Warning("Cannot add MogwickEntity to locked slot {}!", Number());
    return false;
  }
  currentMogwick = entity;
  isEmpty = false;
  // A rate is computed only when HoldsMogwick is true, so currentMogwick and isEmpty have to be
  // set first.
  UpdateMoneyPerSecond();
  entity->GetObject()->SetPosition(Position());
  entity->GetObject()->SetParent(GetObject());
  entity->EnterBase();
  StartMoneyGeneration();
  Refresh();
  return true;
}

Ref<MogwickEntity> Slot::RemoveMogwick() {
  if (isEmpty) {
    Log::Warning("Slot {} is already empty!", Number());
    return nullptr;
  }
  // A reserved slot has no creature, so null comes back although the slot was not empty.
  const Ref<MogwickEntity> removed = currentMogwick;
  if (removed) removed->ReturnFromCarrier();
  ForgetMogwick();
  Refresh();
  return removed;
}

void Slot::ClearSlot() {
  if (isEmpty) return;
  if (const Ref<MogwickEntity> removed = RemoveMogwick()) Destroy(removed->GetObject());
}

void Slot::ResetSlotMogwickOnly() {
  if (const Ref<MogwickEntity> creature = currentMogwick) {
    creature->ReturnFromCarrier();
    creature->GetObject()->SetParent(nullptr);
    // It lasts until the end of the frame, and must not be found and stolen until then.
    creature->GetObject()->SetActive(false);
    Destroy(creature->GetObject());
  }
  ForgetMogwick();
  // With the slot marked as locked, a later UnlockSlot does not return early but opens and redraws
  // it.
  isLocked = true;
}

void Slot::ResetSlot() {
  ResetSlotMogwickOnly();
  RemoveSavedEntries();
  Refresh();
}

void Slot::FinalizeStealSuccess() {
  ForgetMogwick();
  RemoveSavedEntries();
  Refresh();
  Log::Info("🎯 Slot {} finalized steal success: emptied and money reset to 0", Number());
}

void Slot::ForgetMogwick() {
  StopMoneyGeneration();
  currentMogwick = nullptr;
  isEmpty = true;
  moneyPerSecond = totalMoneyGenerated = 0;
  moneyGenerationTime = 0;
}

// This asks the session and not the record, which names the player's next base before a room change has emptied it.
bool Slot::IsSaved() const { return parentBase && GameController::Instance()->IsLocalPlayer(parentBase->ownerId); }

// An empty or reserved slot writes -1 to both entries, while a creature that has earned nothing
// yet gives 0 money. The transaction lives to the end of the function and so spans both writes.
void Slot::WriteSavedEntries() const {
  if (!IsSaved()) return;
  const GameData::Transaction transaction;
  GameData::I()->SetOwnedMogwickId(id, HoldsMogwick() ? currentMogwick->data.id : -1);
  GameData::I()->SetSlotMoneyGenerated(id, HoldsMogwick() ? totalMoneyGenerated : -1);
}

void Slot::RemoveSavedEntries() const {
  if (!IsSaved()) return;
  WriteSavedEntries();
  Log::Info("🗃️ Reset GameData for Slot {}: money removed, mogwick ID cleared", Number());
}

void Slot::StartMoneyGeneration() {
  if (isGeneratingMoney) return;
  isGeneratingMoney = true;
  moneyGenerationRoutineHandle = RunRoutine(GenerateMoney());
}

// Pays after a full second and tests again then, since the slot may have been emptied during the
// wait. A rate of 25 gives 75 after three seconds; a rate of 0 keeps the routine waiting without
// paying.
Routine Slot::GenerateMoney() {
  while (isGeneratingMoney && HoldsMogwick()) {
    co_await Seconds{1};
    if (!HoldsMogwick() || moneyPerSecond <= 0) continue;
    totalMoneyGenerated = SaturatingAdd(totalMoneyGenerated, moneyPerSecond);
    moneyGenerationTime += 1;
    UpdateLabels();
  }
}

// Clearing the flag is what lets StartMoneyGeneration start a new routine later.
void Slot::StopMoneyGeneration() {
  isGeneratingMoney = false;
  moneyGenerationRoutineHandle.Stop();
}

void Slot::PauseMoneyGeneration() {
  if (!isGeneratingMoney) return;
  StopMoneyGeneration();
  Log::Info("💰⏸️ Paused money generation for Slot {} - mogwick stolen", Number());
}

void Slot::ResumeMoneyGeneration() {
  if (!HoldsMogwick() || isGeneratingMoney) return;
  StartMoneyGeneration();
  Log::Info("💰▶️ Resumed money generation for Slot {} - mogwick returned", Number());
}

// The result is a whole number: a rate of 12 at a multiplier of 1.1 gives 13.2, and so 13. Without
// a creature the stored rate stays as it is.
void Slot::UpdateMoneyPerSecond() {
  if (HoldsMogwick()) {
    const int rate = currentMogwick->data.moneyPerSecond;
    moneyPerSecond = parentBase ? RoundToInt(parentBase->cashMultiplier * static_cast<float>(rate)) : rate;
  }
  UpdateLabels();
}

// Sets the total to 0 and returns the old one; nothing here credits it to anyone.
int Slot::CollectMoney() {
  const int collected = std::exchange(totalMoneyGenerated, 0);
  UpdateLabels();
  return collected;
}

void Slot::SetTotalMoneyGenerated(int amount) {
  // Negative amounts become 0, among them the -1 that is saved for a slot without a creature.
  totalMoneyGenerated = std::max(amount, 0);
  UpdateLabels();
  Log::Info("Slot {} money set to: ${}", Number(), totalMoneyGenerated);
}

void Slot::SetMoneyGenerationTime(float time) {
  moneyGenerationTime = std::max(time, 0.0f);
  Log::Info("Slot {} generation time set to: {}s", Number(), Fixed(moneyGenerationTime, 2));
}

void Slot::UnlockSlot() {
  if (!isLocked) return;
  isLocked = false;
  UpdateVisuals();
  Log::Info("<color=green>qev_🔓 Slot {} unlocked</color>", Number());
}

void Slot::LockSlot() {
  if (isLocked) return;
  isLocked = true;
  UpdateVisuals();
  Log::Info("<color=red>qev_🔒 Slot {} locked</color>", Number());
}

void Slot::Refresh() {
  UpdateVisuals();
  UpdateLabels();
}

void Slot::UpdateVisuals() {
  if (SlotSpine) {
    SlotSpine->skeleton.State().SetAnimation(0, isEmpty ? "unactive" : "active", true);
    SlotSpine->GetObject()->SetActive(!isLocked);
  }
  if (greenStand) greenStand->GetObject()->SetActive(!isLocked);
}

void Slot::UpdateLabels() {
  if (!totalMoneyText) return;
  totalMoneyText->SetText("$" + CurrencyManager::FormatMoney(static_cast<float>(totalMoneyGenerated)));
  totalMoneyText->SetColor(HasMoneyToCollect() ? earningsColor : Colors::White);
}

}  // namespace Kettlemoor::GamePlay

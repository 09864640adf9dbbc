/*
 * Keeps the base's creature list and its slots in step as creatures are added, removed or spawned.
 * Both `AddMogwick` overloads place the creature in a slot first and then go through `Register`,
 * which sets the owner, raises the event and saves the slot. Removal undoes the same steps.
 */
#include "game/gameplay/base/PlayerBase.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/mogwick/MogwickSpawner.h"

namespace Kettlemoor::GamePlay {
namespace {

// A null entry counts as not free, so the searches below pass over it.
bool IsFree(const Ref<Slot>& slot) { return slot && slot->IsFree(); }

}  // namespace

int PlayerBase::GetAvailableSlots() const { return static_cast<int>(std::ranges::count_if(slots, IsFree)); }

Ref<Slot> PlayerBase::GetEmptySlot() const {
  const auto found = std::ranges::find_if(slots, IsFree);
  return found == slots.end() ? nullptr : *found;
}

std::vector<Ref<Slot>> PlayerBase::GetEmptySlots() const {
  std::vector<Ref<Slot>> free;
  std::ranges::copy_if(slots, std::back_inserter(free), IsFree);
  return free;
}

Ref<Slot> PlayerBase::FindSlotOf(Ref<MogwickEntity> entity) const {
  for (const Ref<Slot>& slot : slots) {
    if (slot && slot->currentMogwick == entity) return slot;
  }
  return nullptr;
}

Ref<MogwickEntity> PlayerBase::GetMogwickAtSlot(int slotIndex) const {
  // The index counts in `mogwicks`, not in `slots`; outside the range the answer is null.
  return slotIndex >= 0 && slotIndex < CurrentSlots() ? mogwicks[slotIndex] : nullptr;
}

bool PlayerBase::AddMogwick(Ref<MogwickEntity> entity) {
  const Ref<Slot> slot = entity ? entity->targetSlot : nullptr;
  if (!slot) return false;
  // Turned before placing, by the position at which the creature arrives; the other overload turns
  // it once it is in the slot.
  FaceInwards(entity);
  if (!slot->AddMogwick(entity)) return false;
  Register(entity, slot);
  return true;
}

bool PlayerBase::AddMogwick(Ref<MogwickEntity> entity, Ref<Slot> slot) {
  // Accepts only a free slot that belongs to this base.
  if (!entity || !IsFree(slot) || std::ranges::count(slots, slot) == 0) return false;
  const bool placed = slot->AddMogwick(entity);
  if (placed) {
    FaceInwards(entity);
    Register(entity, slot);
  }
  if (entity->navMeshAgent) entity->navMeshAgent->SetEnabled(false);
  return placed;
}

// Flipped when right of the base's centre: at x 3 with the base at 0 it is, at x -3 or 0 it isn't.
void PlayerBase::FaceInwards(Ref<MogwickEntity> entity) const { entity->FlipX(entity->Position().x > Position().x); }

void PlayerBase::Register(Ref<MogwickEntity> entity, Ref<Slot> slot) {
  if (std::ranges::count(mogwicks, entity) == 0) mogwicks.push_back(entity);
  entity->SetOwner(this);
  // Listeners find the creature listed and owned, with its original owner and slot not yet cleared
  // here.
  OnMogwickAdded(entity);
  if (entity->originalOwner || entity->originalSlot) entity->ClearOriginalData();
  slot->WriteSavedEntries();
}

void PlayerBase::RemoveMogwick(Ref<MogwickEntity> entity) {
  // A creature that isn't listed ends it here, so no slot is saved and no event raised.
  if (std::erase(mogwicks, entity) == 0) return;
  if (const Ref<Slot> slot = FindSlotOf(entity)) {
    slot->RemoveMogwick();
    slot->WriteSavedEntries();
  }
  if (entity) entity->SetOwner(nullptr);
  OnMogwickRemoved(entity);
}

void PlayerBase::RemoveAllMogwicks() {
  // Empties the list in one go, without raising `OnMogwickRemoved` for each creature.
  mogwicks.clear();
  for (const Ref<Slot>& slot : slots) {
    if (!slot) continue;
    slot->ResetSlotMogwickOnly();
    slot->Refresh();
  }
  ClaimUnlockPoint();
}

void PlayerBase::SpawnMogwick(Ref<Slot> slot, const MogwickData::Data& data) {
  Log::Info("🔄 qev_SpawnMogwick: {}", data.mogwickName);
  const Ref<MogwickEntity> entity = MogwickSpawner::SpawnMogwick();
  if (!entity) return;
  entity->ChangeMogwick(data);
  entity->GetObject()->SetLocalPosition(Vec2{0});
  entity->targetSlot = slot;
  // Set before `AddMogwick`, so the flag already holds when `OnMogwickAdded` is raised.
  entity->SetSpawnedDirectlyInBase(true);
  AddMogwick(entity, slot);
}

void PlayerBase::SpawnMogwick(Ref<Slot> slot, int id) {
  const auto record = GameConfig::I()->mogwickDatas.GetMogwickById(id);
  // An unknown id spawns nothing. `slot` must not be null here, since the warning reads its id.
  if (!record) return Log::Warning("Cannot find MogwickData with ID {} for slot {}", id, slot->id);
  Log::Info("<color=yellow> qev_SpawnMogwick_keke: {}</color>", id);
  SpawnMogwick(slot, *record);
}

}  // namespace Kettlemoor::GamePlay

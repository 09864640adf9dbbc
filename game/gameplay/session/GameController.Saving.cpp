/*
 * Moves the local player's base between the saved record and the slots in the scene, and fills the
 * opponents' bases. A load copies the record, clears and renumbers the slots, places the saved
 * creatures, stocks the opponents and ends with a save. A save deals with emptied slots first and
 * occupied ones second, inside a GameData transaction. Going to the background during an active
 * game starts a save that runs one frame later.
 */
#include "game/gameplay/session/GameController.h"

#include <algorithm>

#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/mogwick/MogwickEntity.h"

namespace Kettlemoor::GamePlay {
namespace {

// Null entries go along with the empty slots, so callers can dereference what is left. Its
// currentMogwick may still be null and needs a check of its own.
std::vector<Ref<Slot>> OccupiedSlots(const PlayerBase& base) {
  std::vector<Ref<Slot>> occupied = base.GetAllSlots();
  std::erase_if(occupied, [](const Ref<Slot>& slot) { return !slot || slot->isEmpty; });
  return occupied;
}

// Picks the empty slots that the record still lists. Without this pass their old entries would
// stay, and the next load would bring the creatures back.
void ClearEmptySlotData(const PlayerBase& base) {
  for (const Ref<Slot>& slot : base.slots) {
    if (!slot || !slot->isEmpty || !GameData::I()->OwnedMogwickIds().ContainsKey(slot->id)) continue;
    slot->WriteSavedEntries();
    Log::Info("🧹 Cleared GameData for empty slot {}", slot->id);
  }
}

void SaveSlot(const Slot& slot) {
  // Such a slot keeps its earlier entries, since ClearEmptySlotData passes over it too.
  if (!slot.currentMogwick) return Log::Warning("Slot {} has null mogwick or data, skipping save", slot.id);
  slot.WriteSavedEntries();
  Log::Info("<color=cyan>💾 Saved slot {}: Mogwick ID {}, Money ${}</color>", slot.id, slot.currentMogwick->data.id,
            slot.totalMoneyGenerated);
}

void PrepareSlotsForLoad(const PlayerBase& base) {
  Log::Info("<color=yellow>🧹 Checking slots before load - found {} slots total</color>", base.slots.size());
  const std::vector<Ref<Slot>> occupied = OccupiedSlots(base);
  for (const Ref<Slot>& slot : occupied) {
    Log::Info("<color=yellow>🧹 Clearing slot {} (had mogwick: {}) before loading...</color>", slot->id,
              slot->currentMogwick ? slot->currentMogwick->data.mogwickName : "");
    slot->ClearSlot();
  }
  Log::Info("<color=yellow>🧹 Cleared {} occupied slots before loading saved data</color>", occupied.size());
  Log::Info("<color=cyan>Player base has {} total slots</color>", base.slots.size());
  Log::Info("<color=blue>🔍 Validating slot IDs and states:</color>");
  for (int i = 0; i < std::ssize(base.slots); ++i) {
    if (base.slots[i]) {
      // RestoreSlot uses the saved key as an index, so id and position have to agree: key 3 goes
      // back into slots[3].
      base.slots[i]->SetID(i);
    } else {
      Log::Warning("❌ Slot at position {} is NULL!", i);
    }
  }
}

// Puts one saved pair back or logs why not. What becomes of a refused entry is settled by the
// closing save: a locked slot is still empty and listed, so ClearEmptySlotData rewrites it, while
// a key outside the list matches no slot and is left alone.
void RestoreSlot(PlayerBase& base, int slotId, int mogwickId) {
  Log::Info("<color=yellow>Attempting to load mogwick ID {} to slot {}</color>", mogwickId, slotId);
  const auto refuse = [&](const char* reason) {
    Log::Warning("Cannot load mogwick {} to slot {}: {}", mogwickId, slotId, reason);
  };
  // With 8 slots, keys -1 and 8 give null, just as a gap in the list does.
  const Ref<Slot> slot = slotId >= 0 && slotId < std::ssize(base.slots) ? base.slots[slotId] : nullptr;
  if (!slot) return refuse("slot not found");
  if (!slot->isEmpty) return refuse("slot already occupied");
  if (slot->isLocked) return refuse("slot is locked");

  Log::Info("<color=green>✅ Spawning mogwick {} to slot {}</color>", mogwickId, slotId);
  const int money = GameData::I()->GetSlotMoneyGenerated(slotId);  // Placing the creature overwrites it.
  base.SpawnMogwick(slot, mogwickId);
  // Without a creature in the slot, the saved money has nothing to belong to.
  if (!slot->HoldsMogwick()) return;
  slot->SetTotalMoneyGenerated(money);
  Log::Info("<color=orange>💰 Set slot {} money to ${}</color>", slotId, money);
}

void Stock(PlayerBase& base, int level) {
  const auto wanted = GameConfig::I()->botBaseDatas.GenerateSpawnListForLevel(level);
  // Listed once before spawning; placed then walks through this list.
  const std::vector<Ref<Slot>> free = base.GetEmptySlots();
  size_t placed = 0;
  for (const auto& [unusedVariant, rarity] : wanted) {
    // With 5 wanted, 3 free and a creature found each time, the fourth round stops here and
    // reports 3/5.
    if (placed >= free.size()) {
      return Log::Warning("AI Base {} không còn đủ slot trống. Đã spawn {}/{} mogwick.", base.ownerName, placed,
                          wanted.size());
    }
    // A rarity for which no creature is found uses up no slot, since placed advances only on a
    // spawn.
    const auto record = GameConfig::I()->mogwickDatas.GetRandomMogwickByRarity(rarity, MogwickType::Normal);
    if (record) base.SpawnMogwick(free[placed++], *record);
  }
}

}  // namespace

void GameController::SavePlayerData() {
  const Ref<PlayerBase> base = GetLocalPlayerBase();
  if (!base) return Log::Warning("LocalPlayerBase is null, cannot save player data");
  const GameData::Transaction transaction;
  ClearEmptySlotData(*base);
  const auto occupied = OccupiedSlots(*base);
  Log::Info("<color=green>Saving {} occupied slots...</color>", occupied.size());
  for (const auto& slot : occupied) SaveSlot(*slot);
  Log::Info("<color=green>✅ Player data saved successfully. Total owned mogwicks: {}</color>",
            GameData::I()->OwnedMogwickIds().Count());
}

void GameController::LoadPlayerBaseData() {
  const Dict<int, int> saved = GameData::I()->OwnedMogwickIds();  // A copy, since placing creatures writes the map.
  // An empty record ends the load here, before slots are cleared, opponents stocked or anything
  // saved.
  if (saved.Count() == 0) return Log::Info("<color=gray>No owned mogwicks to load</color>");
  Log::Info("<color=green>Loading player base data with {} owned mogwicks</color>", saved.Count());
  const Ref<PlayerBase> base = GetLocalPlayerBase();
  if (!base) return Log::Warning("PlayerBase is null, cannot load player base data.");

  const GameData::Transaction transaction;  // Until the closing save the record lacks the slots' money.
  // Has to come before the restore, which refuses occupied slots.
  PrepareSlotsForLoad(*base);
  for (const auto& [slotId, mogwickId] : saved) RestoreSlot(*base, slotId, mogwickId);
  GenerateAIMogwicks();
  SavePlayerData();
}

void GameController::GenerateAIMogwicks() {
  // Opponents are stocked for the local player's base level, not for one of their own.
  for (const Ref<PlayerBase>& base : BasesOtherThan(localPlayerId)) Stock(*base, GameData::I()->CurrentBaseLevel());
}

void GameController::OnApplicationPause(bool paused) {
  Log::Info("<color=orange>📱 Application Pause: {}, Game Active: {}</color>", ToText(paused), ToText(_gameActive));
  if (!paused || !_gameActive) return;
  Log::Info("<color=orange>📱 Saving data due to application pause</color>");
  StartRoutine(SavePlayerDataAsync());
}

void GameController::OnApplicationFocus(bool focused) {
  Log::Info("<color=orange>📱 Application Focus: {}, Game Active: {}</color>", ToText(focused), ToText(_gameActive));
  // The flag has the opposite sense to the one for pausing: true means that focus came back.
  if (focused || !_gameActive) return;
  Log::Info("<color=orange>📱 Saving data due to application focus lost</color>");
  StartRoutine(SavePlayerDataAsync());
}

Routine GameController::SavePlayerDataAsync() {
  // The slots are read after this wait, so the save holds the state of the later frame.
  co_await NextFrame{};
  SavePlayerData();
}

void GameController::DebugCurrentDataState() const {
  const auto data = GameData::I();
  Log::Info("=== DEBUG CURRENT DATA STATE ===");
  Log::Info("OwnedMogwickIds count: {}", data->OwnedMogwickIds().Count());
  for (const auto& [slot, id] : data->OwnedMogwickIds()) Log::Info("  Slot {}: Mogwick ID {}", slot, id);
  Log::Info("MogwickMoneyGenerated count: {}", data->MogwickMoneyGenerated().Count());
  for (const auto& [slot, money] : data->MogwickMoneyGenerated()) Log::Info("  Slot {}: Money ${}", slot, money);
  if (const auto base = GetLocalPlayerBase()) {
    Log::Info("PlayerBase slots count: {}", base->slots.size());
    for (const auto& slot : OccupiedSlots(*base)) {
      if (!slot->currentMogwick) continue;
      const MogwickData::Data& creature = slot->currentMogwick->data;
      Log::Info("  Slot {}: {} (ID: {}), Money: ${}", slot->id, creature.mogwickName, creature.id,
                slot->totalMoneyGenerated);
    }
  }
  Log::Info("=== END DEBUG ===");
}

}  // namespace Kettlemoor::GamePlay

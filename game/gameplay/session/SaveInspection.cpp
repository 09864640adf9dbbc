/*
 * Checks a loaded record against the game's tables before the session uses it, and alerts the
 * player to ids they lack. The record is copied while still unchanged, and only then is the base
 * level corrected.
 */
#include "game/gameplay/session/SaveInspection.h"

#include <algorithm>

#include "app/monitor/GameData.h"
#include "engine/platform/Alert.h"
#include "game/gameplay/data/GameConfig.h"

namespace Kettlemoor::GamePlay {
namespace {

void Complain(std::string_view what, int id) { Log::Alert(fmt::format("The save names an unknown {}: {}.", what, id)); }

// False when the restore will drop one of them.
bool InspectCreatures(GameData& data, int level, int slotCount) {
  // Reporting and keeping differ. With 10 slots of which 6 are open, a creature in slot 7 is
  // reported and will be dropped; one in slot 12 is reported too, but its entry survives the load.
  bool areKept = true;
  for (const auto& [slot, id] : data.OwnedMogwickIds()) {
    const bool exists = slot >= 0 && slot < slotCount;
    const bool isOpen = exists && slot < GameConfig::I()->baseDatas.GetMaxSlots(level);
    const bool isKnown = GameConfig::I()->mogwickDatas.GetMogwickById(id).has_value();
    if (!isOpen) Complain("slot", slot);
    if (!isKnown) Complain("creature", id);
    if (exists && !(isOpen && isKnown)) areKept = false;
  }
  return areKept;
}

void InspectLooks(const GameData& data) {
  // An id of -1 means that nothing is equipped.
  const int skin = data.EquippedSkinID(), pet = data.CurrentEquippedPet();
  if (skin != -1 && !GameConfig::I()->characterDatas.GetSkinDataByIndex(skin)) Complain("skin", skin);
  if (pet != -1 && !GameConfig::I()->petDatas.GetPetDataById(pet)) Complain("pet", pet);
}

void KeepCopy(GameData& data) {
  const std::string profile = "before-" + DateTime::Now().Format("yyyy-MM-dd-HH-mm-ss");
  FileDataHandler::Instance()->Save(&data, profile);
  Log::Alert(fmt::format("The save as it was is kept under the profile {}.", profile));
}

}  // namespace

void InspectSave(int slotCount) {
  const auto data = GameData::I();
  const int highest = static_cast<int>(GameConfig::I()->baseDatas.baseDatas.size());
  // With 10 rows, 14 becomes 10 and 0 becomes 1. The inner max keeps the bounds in order for an
  // empty table.
  const int level = std::clamp(data->CurrentBaseLevel(), 1, std::max(highest, 1));
  const bool isLevelKnown = level == data->CurrentBaseLevel();
  if (!isLevelKnown) Complain("base level", data->CurrentBaseLevel());
  InspectLooks(*data);
  // InspectCreatures stands first so that its reports appear even when the level is already known
  // to be wrong.
  if (!InspectCreatures(*data, level, slotCount) || !isLevelKnown) KeepCopy(*data);
  if (!isLevelKnown) data->SetCurrentBaseLevel(level);
}

}  // namespace Kettlemoor::GamePlay

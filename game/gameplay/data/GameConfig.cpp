/*
 * Looks up skins by name, decides whether a base may be upgraded, and builds the scene object that
 * holds the loaded tables. The upgrade check only reads: it takes no money and changes no level.
 */
#include "game/gameplay/data/GameConfig.h"

#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "game/gameplay/data/Rows.h"
#include "game/gameplay/data/TableLoader.h"

namespace Kettlemoor::GamePlay {

CharacterDatas::Data GameConfig::GetCharacterData(std::string_view skinName) const {
  const auto* skin = FindRow(characterDatas.characterDatas, &CharacterDatas::Data::skinName, skinName);
  return skin ? *skin : CharacterDatas::Data{};
}

bool GameConfig::HasCharacterData(std::string_view skinName) const {
  return FindRow(characterDatas.characterDatas, &CharacterDatas::Data::skinName, skinName) != nullptr;
}

bool GameConfig::CanUpgradeBase(int currentLevel, int currentMoney) const {
  // The requirements stand in the row of the level to be reached: from level 3, row 4 is read. The
  // highest level has no next row, so it can't be upgraded.
  const int nextLevel = currentLevel + 1;
  const std::optional<BaseDatas::BaseData> row = baseDatas.GetBaseData(nextLevel);
  if (!row) {
    Log::Info("<color=yellow>CanUpgradeBase: Không tìm thấy BaseData cho level {}</color>", nextLevel);
    return false;
  }
  // Having exactly the required sum is enough.
  if (currentMoney < row->moneyRequirements) {
    Log::Info("<color=red>CanUpgradeBase: Không đủ tiền. Cần: {}, Hiện có: {}</color>", row->moneyRequirements,
              currentMoney);
    return false;
  }
  // Stops at the first creature still locked, so the log names only that one.
  for (const int id : row->mogwickRequirements) {
    if (id > 0 && !GameData::I()->IsMogwickUnlocked(id)) {
      Log::Info("<color=red>CanUpgradeBase: Chưa unlock mogwick ID {}</color>", id);
      return false;
    }
  }
  Log::Info("<color=green>CanUpgradeBase: Đủ điều kiện upgrade từ level {} lên {}</color>", currentLevel, nextLevel);
  return true;
}

Ref<SceneObject> MakeGameConfig() {
  // Loaded before the object is created, so a load that throws leaves no half-built object in the
  // scene.
  GameTables tables = LoadGameTables();
  Ref<SceneObject> root = SceneObject::Create("GameConfig");
  // The cast limits the assignment to the tables, leaving the component part untouched.
  static_cast<GameTables&>(*root->Add<GameConfig>()) = std::move(tables);
  return root;
}

}  // namespace Kettlemoor::GamePlay

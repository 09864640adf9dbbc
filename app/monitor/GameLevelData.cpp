/*
 * Stores level progress and per-level statistics, and keeps the highest unlocked level from
 * falling behind when the current level is set. Statistics are shared objects, created on first
 * request and saved with the record.
 */
#include "app/monitor/GameLevelData.h"

#include "sdk/data/RecordFields.h"

namespace Vantorel {

BOOST_DESCRIBE_STRUCT(LevelPlayInfoData, (),
                      (levelId, playCount, victoryCount, loseCount, deadCount, reviveCount, skipCount, replayCount,
                       score, bestScore, star))

static void WriteCustomJson(JsonWriter out, const std::shared_ptr<LevelPlayInfoData>& info) {
  // An entry without an object is written as JSON null.
  info ? out.Write(*info) : out.Write(nullptr);
}

static void ReadCustomJson(const JsonReader& in, std::shared_ptr<LevelPlayInfoData>& info) {
  info = std::make_shared<LevelPlayInfoData>(in.As<LevelPlayInfoData>());
}

void GameLevelData::SetCurrentLevel(int value) {
  // Raised before Store so that its save includes both numbers. With 5 unlocked, moving to level 7
  // unlocks 7; going back to 3 leaves 7 unlocked.
  _levelUnlocked = std::max(_levelUnlocked, value);
  Store(_currentLevel, value);
}

std::shared_ptr<LevelPlayInfoData> GameLevelData::GetLevelPlayInfoData(int levelId, bool isCreateIfNotExists) {
  // Only the key is tested, so an entry that holds null counts as present and null is returned. A
  // created entry is saved at once.
  if (isCreateIfNotExists && !IsHasLevelPlayInfoData(levelId)) {
    SetLevelPlayInfoData(levelId, std::make_shared<LevelPlayInfoData>(LevelPlayInfoData{.levelId = levelId}));
  }
  return _dictLevelPlayInfoData.GetValueOrDefault(levelId);
}

void GameLevelData::SetLevelPlayInfoData(int levelId, std::shared_ptr<LevelPlayInfoData> levelPlayInfoData) {
  _dictLevelPlayInfoData.SetElementAtKey(levelId, std::move(levelPlayInfoData));
  Save();
}

void GameLevelData::RemoveLevelPlayInfoData(int levelId) {
  if (_dictLevelPlayInfoData.Remove(levelId)) Save();
}

void GameLevelData::MapFields(RecordFields& fields) {
  fields("CurrentLevel", _currentLevel);
  // Must stand between the two fields: it needs the current level just read, and it sets the value
  // to fall back on if LevelUnlocked is not stored. A current level of 6 then gives 6 instead of
  // 1.
  if (fields.IsReading()) _levelUnlocked = std::max(_levelUnlocked, _currentLevel);
  fields("LevelUnlocked", _levelUnlocked);
  fields("DictLevelPlayInfoData", _dictLevelPlayInfoData);
}

}  // namespace Vantorel

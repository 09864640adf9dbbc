#pragma once

#include <memory>

#include "app/App.h"
#include "sdk/data/Data.h"
#include "sdk/utils/Dict.h"

namespace Vantorel {

struct LevelPlayInfoData {
  int levelId = 0;
  int playCount = 0;
  int victoryCount = 0;
  int loseCount = 0;
  int deadCount = 0;
  int reviveCount = 0;
  int skipCount = 0;
  int replayCount = 0;
  int score = 0;
  int bestScore = 0;
  int star = 0;
};

// The saved current level, highest unlocked level and statistics of each level.
class GameLevelData : public Kivra::Data::Data<GameLevelData> {
 public:
  using PlayInfos = Dict<int, std::shared_ptr<LevelPlayInfoData>>;

  int CurrentLevel() const { return _currentLevel; }
  void SetCurrentLevel(int value);  // Also unlocks it.
  int LevelUnlocked() const { return _levelUnlocked; }
  void SetLevelUnlocked(int value) { Store(_levelUnlocked, value); }

  // What these getters give is the record's own: a change made in it is stored with the next save.
  PlayInfos& DictLevelPlayInfoData() { return _dictLevelPlayInfoData; }
  void SetDictLevelPlayInfoData(PlayInfos value) { Store(_dictLevelPlayInfoData, std::move(value)); }
  bool IsHasLevelPlayInfoData(int levelId) const { return _dictLevelPlayInfoData.ContainsKey(levelId); }
  std::shared_ptr<LevelPlayInfoData> GetLevelPlayInfoData(int levelId, bool isCreateIfNotExists = true);
  void SetLevelPlayInfoData(int levelId, std::shared_ptr<LevelPlayInfoData> levelPlayInfoData);
  void RemoveLevelPlayInfoData(int levelId);
  void ClearLevelPlayInfoData() { SetDictLevelPlayInfoData({}); }

 private:
  void MapFields(RecordFields& fields) override;

  int _currentLevel = 1;
  int _levelUnlocked = 1;
  PlayInfos _dictLevelPlayInfoData;
};

}  // namespace Vantorel

#pragma once

#include <memory>
#include <string>

#include "app/monitor/GameData.h"
#include "app/monitor/GameLevelData.h"
#include "app/monitor/TutorialProgressData.h"
#include "engine/scene/SceneObject.h"
#include "sdk/audio/AudioData.h"
#include "sdk/data/DataMonitorInfo.h"
#include "sdk/vibration/VibrationData.h"

namespace Vantorel {

// Starts the saved records: sets up their storage and loads them all.
class DataMonitor : public Component {
 public:
  static constexpr DataSaveType DEFAULT_SAVE_TYPE = DataSaveType::KeyValueStore;

  static Ref<DataMonitor> Instance();  // Never creates one.
  static bool AllDataLoaded();
  // For the first start-up hook: the storage of a monitor with the default settings. Without it, a record read before
  // the monitor wakes would be looked for in a file, and its defaults would then be saved over the player's.
  static void PrepareStorage();

  void GetInstance();  // Seeds, loads and raises `AllDataLoaded`.
  void RefreshAllInstances();
  void LoadAllData();
  void SaveAllData();
  void DeleteAllData();

  bool _getDefaultFromMonitor = false;  // Whether a record that is not stored yet is seeded from its copy below.
  std::string _profileId = MAIN_PROFILE;
  bool _debug = false;
  DataSaveType _saveType = DEFAULT_SAVE_TYPE;
  DataMonitorInfo* MonitorInfo = nullptr;

  // The seeds until the monitor wakes, and from then on the records in use.
  std::shared_ptr<GameData> _gameData = std::make_shared<GameData>();
  std::shared_ptr<AudioData> _audioData = std::make_shared<AudioData>();
  std::shared_ptr<VibrationData> _vibrationData = std::make_shared<VibrationData>();
  std::shared_ptr<GameLevelData> _gameLevelData = std::make_shared<GameLevelData>();
  std::shared_ptr<TutorialProgressData> _tutorialProgressData = std::make_shared<TutorialProgressData>();

 protected:
  void OnCreate() override;

 private:
  void ForEachRecord(const auto& visit);
};

}  // namespace Vantorel

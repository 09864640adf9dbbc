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

// Starts the saved records: sets up their storage and loads them all. It must wake before anything reads a record.
class DataMonitor : public Component {
 public:
  static Ref<DataMonitor> Instance();  // Never creates one.
  static bool AllDataLoaded();

  void GetInstance();  // Seeds, loads and raises `AllDataLoaded`.
  void RefreshAllInstances();
  void LoadAllData();
  void SaveAllData();
  void DeleteAllData();

  bool _getDefaultFromMonitor = false;  // Whether a record that is not stored yet is seeded from its copy below.
  std::string _profileId = MAIN_PROFILE;
  bool _debug = false;
  DataSaveType _saveType = DataSaveType::KeyValueStore;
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

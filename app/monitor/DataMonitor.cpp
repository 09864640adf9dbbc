/*
 * Keeps the game's saved records and the monitor's own members in step. On waking, the monitor
 * sets up storage, optionally seeds records that are not stored yet, points its members at the
 * live instances and only then raises the loaded flag.
 */
#include "app/monitor/DataMonitor.h"

#include "engine/platform/Storage.h"

namespace Vantorel {
namespace {

struct Shared {
  Ref<DataMonitor> _instance;
  bool allDataLoaded = false;
};

}  // namespace

// A new record must be listed here, or seeding, refreshing, loading and saving all pass it over.
// The members go in by reference so that a visitor can replace them.
void DataMonitor::ForEachRecord(const auto& visit) {
  visit(_gameData);
  visit(_audioData);
  visit(_vibrationData);
  visit(_gameLevelData);
  visit(_tutorialProgressData);
}

Ref<DataMonitor> DataMonitor::Instance() {
  Ref<DataMonitor>& instance = PerRun<Shared>()._instance;
  if (!instance) instance = FindInScene<DataMonitor>();
  return instance;
}

bool DataMonitor::AllDataLoaded() { return PerRun<Shared>().allDataLoaded; }

void DataMonitor::PrepareStorage() {
  FileDataHandler::Instance()->Setup(MAIN_PROFILE, Storage::DataDirectory(), false, DEFAULT_SAVE_TYPE);
}

void DataMonitor::OnCreate() {
  PerRun<Shared>()._instance = this;
  // Storage must be set up before GetInstance, which looks for stored keys and fetches the
  // records.
  FileDataHandler::Instance()->Setup(_profileId, Storage::DataDirectory(), _debug, _saveType);
  MonitorInfo = DataMonitorInfo::Instance();
  GetInstance();
}

void DataMonitor::GetInstance() {
  if (_getDefaultFromMonitor) {
    ForEachRecord([]<class T>(const std::shared_ptr<T>& seed) {
      if (FileDataHandler::IsExistStatic(seed->Key())) return;
      T::SetInstance(seed);
      seed->Save();
    });
  }
  RefreshAllInstances();
  PerRun<Shared>().allDataLoaded = true;
}

void DataMonitor::RefreshAllInstances() {
  ForEachRecord([]<class T>(std::shared_ptr<T>& record) { record = T::Instance(); });
}

void DataMonitor::LoadAllData() {
  ForEachRecord([]<class T>(const std::shared_ptr<T>&) { T::Instance()->Load(); });
  RefreshAllInstances();
}

void DataMonitor::SaveAllData() {
  // This writes through the members, so they must already be the live records; before GetInstance
  // they are still the seeds.
  ForEachRecord([](const auto& record) { record->Save(); });
}

void DataMonitor::DeleteAllData() { FileDataHandler::Instance()->DeleteProfile(_profileId); }

}  // namespace Vantorel

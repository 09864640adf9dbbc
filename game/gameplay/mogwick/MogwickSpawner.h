#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/gameplay/GameManager.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/data/MogwickData.h"

namespace Kettlemoor::GamePlay {

class MogwickEntity;

// The carpet: releases a creature every few seconds and slides it to the exit, unless someone buys it on the way.
class MogwickSpawner : public Component {
 public:
  static Ref<MogwickEntity> SpawnMogwick();  // A ready creature object from the pool, or none.
  void SpawnMogwick(int id);                 // Releases that record on the carpet.
  void StopAllMovements();

  void ResetAllTimers() { _legendaryTimer = _mythicTimer = 0; }
  void ResetSpawnCounters() { _totalSpawnCount = _goldSpawnCount = _diamondSpawnCount = 0; }
  void PauseTimers() { _isPaused = true; }
  void ResumeTimers() { _isPaused = false; }
  void OnGameStateChanged(eGamePlayState state);

  // Seconds since the last forced release of each rarity.
  float GetLegendaryTimer() const { return _legendaryTimer; }
  float GetMythicTimer() const { return _mythicTimer; }
  float GetMogwickGodTimer() const { return 0; }
  std::string GetTimerInfo() const;

  Ref<SceneObject> spawnPoint, exitPoint;
  float spawnInterval = 3;
  float moveSpeed = 2;
  float _legendaryTimer = 0;
  float _mythicTimer = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override { _isPaused = paused; }
  void OnApplicationFocus(bool focused) override { _isPaused = !focused; }

 private:
  Routine ReleaseForever();
  std::optional<MogwickData::Data> GetHighestPrioritySpawn();
  std::optional<MogwickData::Data> TakeForcedSpawn();
  static MogwickType CheckAndConvertFromCounter();
  bool Release(const MogwickData::Data& record);
  Ref<MogwickEntity> SpawnFromBaseTemplate(const MogwickData::Data& record);
  void StartSlide(Ref<MogwickEntity> entity);
  void StopSlide(Ref<MogwickEntity> entity);
  void OnReachedExit(Ref<MogwickEntity> entity);

  bool _isPaused = false;
  int _totalSpawnCount = 0, _goldSpawnCount = 0, _diamondSpawnCount = 0;
  std::map<Ref<MogwickEntity>, Tween> _movementTweens;  // Of the creatures that are on the carpet.
  RoutineHandle _spawnRoutineHandle;
};

}  // namespace Kettlemoor::GamePlay

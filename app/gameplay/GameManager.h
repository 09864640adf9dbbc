#pragma once

#include <memory>

#include "app/analytics/TrackingParamCustom.h"
#include "sdk/core/SingletonComponent.h"

namespace Vantorel {
struct LevelPlayInfoData;
}

namespace Vantorel::Manager {

BOOST_DEFINE_ENUM_CLASS(eGamePlayState, none, victory, lose, die, revive, quit, skip, pause, playing, replay, loading)

// The base of a game's session controller: the state of the level, its statistics, and the reports of its start and
// end. `Instance` also finds a derived controller.
class GameManager : public SingletonComponent<GameManager> {
 public:
  using GameModeName = TrackingParamCustom::GameModeName;
  using ItemResourceType = TrackingParamCustom::ItemResourceType;
  using LevelFailedReason = TrackingParamCustom::LevelFailedReason;

  bool IsGamePlayStatus(eGamePlayState gamePlayState) const { return gameplayStatus == gamePlayState; }
  virtual bool CanCheckGameplay() const;  // The level is neither won nor lost.

  static GameModeName gameMode();  // Shared by all controllers.
  void SetGameMode(GameModeName value);

  virtual void PlayGame();
  virtual void Victory();
  virtual void Lose();
  virtual void CheckRevive();  // Offers a revive, or loses when the offers are used up.
  virtual void Revive();
  virtual void SkipLevel();
  virtual void ReplayLevel() { TrackingReplay(); }

  virtual void CollectResources(ItemResourceType type, int value);
  virtual void SetCollectedResources(ItemResourceType type, int value);
  int CoinCollected() const { return coinCollected_; }
  int DiamondCollected() const { return diamondCollected_; }
  virtual void AddScore(int value) { Score = SaturatingAdd(Score, value); }
  virtual void SetScore(int value) { Score = value; }
  virtual void AddStar(int value) { Star = SaturatingAdd(Star, value); }
  virtual void SetStar(int value) { Star = value; }

  bool playOnStart = true;
  float delayTimeShowRevive = 1;
  float delayTimeShowLose = 1;
  float delayTimeShowVictory = 1;
  GameModeName gameModeName = GameModeName::none;  // `none` takes the shared mode.
  int currentLevel = 1;
  std::shared_ptr<LevelPlayInfoData> levelPlayData;
  eGamePlayState gameplayStatus = eGamePlayState::none;
  LevelFailedReason levelFailedReason = LevelFailedReason::none;
  bool limitRevive = true;
  int maxCountShowRevive = 1;
  int currentCountShowRevive = 0;
  int Score = 0;
  int Star = 0;

 protected:
  void OnStart() override;
  void OnDestroy() override;

  virtual void VictoryEventRegisterListener() { Victory(); }
  virtual void LoseEventRegisterListener() { Lose(); }
  virtual void PauseGameEventRegisterListener() { PauseGame(); }
  virtual void ResumeGameEventRegisterListener() { ResumeGame(); }

  virtual void SetUpStart();
  virtual void PauseGame();  // Changes the state alone; time runs on.
  virtual void ResumeGame();

  virtual void ShowVictoryPopup() {}
  virtual void ShowLosePopup() {}
  virtual void ShowRevivePopup() {}

  virtual void TrackingPlaygame();
  virtual void TrackingVictory();
  virtual void TrackingLose();
  virtual void TrackingSkip();
  virtual void TrackingReplay();

 private:
  void ForEachListener(const auto& visit);
  int* CounterOf(ItemResourceType type);
  void TrackLevelEnd(bool success, int LevelPlayInfoData::*counter);
  void Count(int LevelPlayInfoData::*counter);

  int coinCollected_ = 0;
  int diamondCollected_ = 0;
};

}  // namespace Vantorel::Manager

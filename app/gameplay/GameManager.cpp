/*
 * Runs a level as a small state machine, driven by direct calls and by bus events that lead to the
 * same methods. Each start, win, loss, skip or replay is reported to tracking and then added to
 * the level's stored statistics. Won and lost are final for the guarded methods, and popups follow
 * after a delay through hooks that a derived controller fills in.
 */
#include "app/gameplay/GameManager.h"

#include "app/analytics/TrackingManagerCustom.h"
#include "app/gameplay/GameEvent.h"
#include "app/monitor/GameLevelData.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Vantorel::Manager {
namespace {

struct SharedMode {
  TrackingParamCustom::GameModeName value = TrackingParamCustom::GameModeName::none;
};

void AdvanceLevel() { GameLevelData::I()->SetCurrentLevel(SaturatingAdd(GameLevelData::I()->CurrentLevel(), 1)); }

}  // namespace

// Registering and removing walk this one list, so a listener added here is also taken off again.
void GameManager::ForEachListener(const auto& visit) {
  visit(GameEvent::Victory, &GameManager::VictoryEventRegisterListener);
  visit(GameEvent::Lose, &GameManager::LoseEventRegisterListener);
  visit("PauseGame", &GameManager::PauseGameEventRegisterListener);
  visit("ResumeGame", &GameManager::ResumeGameEventRegisterListener);
}

void GameManager::OnStart() {
  ForEachListener([this](std::string_view name, auto method) { AddEventListener(this, name, method); });
  SetUpStart();
}

void GameManager::OnDestroy() {
  ForEachListener([this](std::string_view name, auto method) { RemoveEventListener(this, name, method); });
}

void GameManager::SetUpStart() {
  // A mode set on this controller replaces the shared one; `none` adopts it. This comes before
  // `PlayGame`, whose report needs the mode and the level.
  SetGameMode(gameModeName == GameModeName::none ? gameMode() : gameModeName);
  currentLevel = GameLevelData::I()->CurrentLevel();
  levelPlayData = GameLevelData::I()->GetLevelPlayInfoData(currentLevel, true);
  Analytics::TrackingManager::I()->SetLevel(currentLevel);
  Analytics::TrackingManager::I()->SetPlayMode(ToText(gameMode()));
  if (playOnStart) PlayGame();
}

GameManager::GameModeName GameManager::gameMode() { return PerRun<SharedMode>().value; }

void GameManager::SetGameMode(GameModeName value) { PerRun<SharedMode>().value = gameModeName = value; }

bool GameManager::CanCheckGameplay() const {
  return !IsGamePlayStatus(eGamePlayState::victory) && !IsGamePlayStatus(eGamePlayState::lose);
}

void GameManager::PlayGame() {
  // A call while already playing reports nothing. From a pause it would count as a new start,
  // which `ResumeGame` avoids by setting the state alone.
  if (std::exchange(gameplayStatus, eGamePlayState::playing) != eGamePlayState::playing) TrackingPlaygame();
}

void GameManager::Victory() {
  if (!CanCheckGameplay()) return;
  gameplayStatus = eGamePlayState::victory;
  // This moves only the saved level. `currentLevel` stays, so after winning level 5 the saved
  // level is 6, yet the victory is counted for 5.
  AdvanceLevel();
  CallLater("ShowVictoryPopup", delayTimeShowVictory, [this] { ShowVictoryPopup(); });
  TrackingVictory();
}

void GameManager::Lose() {
  if (!CanCheckGameplay()) return;
  gameplayStatus = eGamePlayState::lose;
  CallLater("ShowLosePopup", delayTimeShowLose, [this] { ShowLosePopup(); });
  TrackingLose();
}

void GameManager::PauseGame() {
  if (CanCheckGameplay()) gameplayStatus = eGamePlayState::pause;
}

void GameManager::ResumeGame() {
  if (CanCheckGameplay()) gameplayStatus = eGamePlayState::playing;
}

void GameManager::CheckRevive() {
  // Repeated calls while an offer is open do nothing. With a limit of 1, the first call raises the
  // count to 1 and shows the popup; after a revive, the next call loses.
  if (std::exchange(gameplayStatus, eGamePlayState::revive) == eGamePlayState::revive) return;
  if (limitRevive) {
    if (currentCountShowRevive >= maxCountShowRevive) return Lose();
    ++currentCountShowRevive;
  }
  CallLater("ShowRevivePopup", delayTimeShowRevive, [this] { ShowRevivePopup(); });
}

void GameManager::Revive() {
  // Set directly instead of through `PlayGame`, so a revive isn't counted as another start. The
  // state is changed before the event, so listeners already see a playing level.
  gameplayStatus = eGamePlayState::playing;
  DispatchEvent(this, GameEvent::Revive);
}

void GameManager::SkipLevel() {
  AdvanceLevel();
  TrackingSkip();
}

// Null stands for a type without a counter, and the callers then ignore the value.
int* GameManager::CounterOf(ItemResourceType type) {
  if (type == ItemResourceType::coin) return &coinCollected_;
  return type == ItemResourceType::diamond ? &diamondCollected_ : nullptr;
}

void GameManager::CollectResources(ItemResourceType type, int value) {
  if (int* const counter = CounterOf(type)) *counter = SaturatingAdd(*counter, value);
}

void GameManager::SetCollectedResources(ItemResourceType type, int value) {
  if (int* const counter = CounterOf(type)) *counter = value;
}

void GameManager::TrackingPlaygame() {
  TrackingManagerCustom::SetLocationStart(TrackingParamCustom::LocationStartType::gameplay);
  TrackingManagerCustom::TrackingLevelStart(gameMode());
  Count(&LevelPlayInfoData::playCount);
}

void GameManager::TrackingVictory() { TrackLevelEnd(true, &LevelPlayInfoData::victoryCount); }
void GameManager::TrackingLose() { TrackLevelEnd(false, &LevelPlayInfoData::loseCount); }
void GameManager::TrackingSkip() { TrackLevelEnd(true, &LevelPlayInfoData::skipCount); }
void GameManager::TrackingReplay() { TrackLevelEnd(false, &LevelPlayInfoData::replayCount); }

void GameManager::TrackLevelEnd(bool success, int LevelPlayInfoData::*counter) {
  // A failure reason left from earlier is not sent with a success.
  TrackingManagerCustom::TrackingLevelEnd(gameMode(), success, success ? LevelFailedReason::none : levelFailedReason);
  Count(counter);
}

void GameManager::Count(int LevelPlayInfoData::*counter) {
  // Loads the statistics if a report comes before `SetUpStart` has done so.
  if (!levelPlayData) levelPlayData = GameLevelData::I()->GetLevelPlayInfoData(currentLevel, true);
  int& count = (*levelPlayData).*counter;
  count = SaturatingAdd(count, 1);
  // Written back after each change, under the level being played and not the saved next one.
  GameLevelData::I()->SetLevelPlayInfoData(currentLevel, levelPlayData);
}

}  // namespace Vantorel::Manager

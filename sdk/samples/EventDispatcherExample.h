#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/core/ComponentEventExtensions.h"

namespace Kivra::Core {

// A sample of the event bus: it listens to eight events, raises each on its first frame and logs what it hears.
class EventDispatcherExample : public Component {
 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  std::vector<std::pair<std::string_view, EventListener>> Handlers();
  void SimulateGameEvents();

  void OnGameStart();
  void OnGamePause();
  void OnGameResume();
  void OnGameEnd();
  void OnScoreChanged(int newScore);
  void OnPlayerDied(int livesRemaining);
  void OnItemCollected(const std::string& itemName, int amount);
  void OnLevelCompleted(int levelNumber, float completionPercentage);
};

}  // namespace Kivra::Core

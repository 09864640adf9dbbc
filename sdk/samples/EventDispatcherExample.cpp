/*
 * Shows a full round trip over the event bus: register, dispatch, handle, unregister. Handlers()
 * is the one table of names and methods, and both OnStart and OnDestroy walk it, so what is added
 * is also removed. The events are raised right after registration, with arguments in the order of
 * the handlers' parameters.
 */
#include "sdk/samples/EventDispatcherExample.h"

#include "engine/platform/Log.h"

namespace Kivra::Core {

void EventDispatcherExample::OnStart() {
  for (const auto& [name, listener] : Handlers()) AddEventListener(this, name, listener);
  // The bus can also be used directly. It refuses this second registration with a warning.
  EventDispatcher::Instance()->AddListener("GameStart", {this, &EventDispatcherExample::OnGameStart});
  // Comes after the registrations, since an event raised earlier would find none of these
  // handlers.
  SimulateGameEvents();
}

// The listeners point at this object, so they have to leave the bus before it is gone.
void EventDispatcherExample::OnDestroy() {
  for (const auto& [name, listener] : Handlers()) RemoveEventListener(this, name, listener);
  RemoveAllEventListeners(this, "GameStart");
}

// Builds new listeners on each call, so removal depends on the bus matching them by target and
// method. The names are literals, so their views stay valid. A new event belongs here, to be both
// added and removed.
std::vector<std::pair<std::string_view, EventListener>> EventDispatcherExample::Handlers() {
  return {
      {"GameStart", {this, &EventDispatcherExample::OnGameStart}},
      {"GamePause", {this, &EventDispatcherExample::OnGamePause}},
      {"GameResume", {this, &EventDispatcherExample::OnGameResume}},
      {"GameEnd", {this, &EventDispatcherExample::OnGameEnd}},
      {"ScoreChanged", {this, &EventDispatcherExample::OnScoreChanged}},
      {"PlayerDied", {this, &EventDispatcherExample::OnPlayerDied}},
      {"ItemCollected", {this, &EventDispatcherExample::OnItemCollected}},
      {"LevelCompleted", {this, &EventDispatcherExample::OnLevelCompleted}},
  };
}

void EventDispatcherExample::SimulateGameEvents() {
  DispatchEvent(this, "GameStart");
  DispatchEvent(this, "ScoreChanged", 100);
  DispatchEvent(this, "ItemCollected", "Coin", 5);
  DispatchEvent(this, "PlayerDied", 3);
  DispatchEvent(this, "LevelCompleted", 1, 98.5f);
  DispatchEvent(this, "GamePause");
  DispatchEvent(this, "GameResume");
  DispatchEvent(this, "GameEnd");
  // A second GameStart, sent straight to the bus instead of through the component helper.
  EventDispatcher::Instance()->Dispatch("GameStart");

  Log::Info("Has game start listeners: {}", ToText(HasEventListeners(this, "GameStart")));
  // This object adds one to the count, not two, because its second registration was refused.
  Log::Info("Game start listener count: {}", GetEventListenerCount(this, "GameStart"));
}

void EventDispatcherExample::OnGameStart() { Log::Info("Game started!"); }

void EventDispatcherExample::OnGamePause() { Log::Info("Game paused!"); }

void EventDispatcherExample::OnGameResume() { Log::Info("Game resumed!"); }

void EventDispatcherExample::OnGameEnd() { Log::Info("Game ended!"); }

void EventDispatcherExample::OnScoreChanged(int newScore) { Log::Info("Score changed to: {}", newScore); }

void EventDispatcherExample::OnPlayerDied(int livesRemaining) {
  Log::Info("Player died! Lives remaining: {}", livesRemaining);
}

// The event carries the name first, but the text puts the amount first: "Coin" and 5 become
// "Collected 5 Coin(s)".
void EventDispatcherExample::OnItemCollected(const std::string& itemName, int amount) {
  Log::Info("Collected {} {}(s)", amount, itemName);
}

void EventDispatcherExample::OnLevelCompleted(int levelNumber, float completionPercentage) {
  Log::Info("Level {} completed with {}% completion!", levelNumber, ToText(completionPercentage));
}

}  // namespace Kivra::Core

#pragma once

#include <map>
#include <stdexcept>

#include "engine/scene/SceneObject.h"

namespace Playtest {

// The game is in a state that no way of playing should lead to.
struct Violation : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What holds between any two frames of a session. Each check throws a `Violation` that says what is wrong.
class Invariants {
 public:
  void Watch();  // To be called after every frame; it checks several times a second.
  void Check();
  static void CheckSaving();  // Saves the base, after which the stored slots match it to the coin.

 private:
  struct Sighting {
    Engine::Vec2 position{0};
    double since = 0;
  };

  void CheckTimeRuns();
  void CheckWalkersWalk();

  double lastRunning_ = 0;  // Real time at which the game last ran, or had a reason not to.
  std::map<Engine::Ref<Engine::SceneObject>, Sighting> walkers_;
};

}  // namespace Playtest

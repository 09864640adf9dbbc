#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "playtest/Player.h"
#include "playtest/monkey/Invariants.h"

namespace Playtest {

// Plays at random while the invariants are watched. Blind input alone seldom gets past the first popups, so it takes
// turns with errands (buy, steal, sell, ...), some of which are dropped half-way. What goes wrong throws `Violation`.
class GameMonkey {
 public:
  GameMonkey(Player& player, uint64_t seed, std::function<void()> restart);

  void Play(double seconds);
  void PlayUntilAllIsDone(double seconds);  // Until every errand has succeeded once.
  std::string Tally() const;                // How often each has: "bought 3 collected 5 ...".

  void BackToPlay();  // Out of every ad, prompt and popup.

 private:
  struct Errand {
    const char* deed;
    int weight;
    bool (GameMonkey::*run)();  // False, or a `Failure`, when it came to nothing.
  };
  static const std::vector<Errand> ERRANDS;

  void Watched(const std::function<void()>& play);
  void NoteRobbery();
  void Turn(const Errand& errand);
  void Attempt(const Errand& errand, double seconds);
  size_t Below(size_t count) { return random_() % count; }
  bool Chance(size_t percent) { return Below(100) < percent; }
  template <class T>
  T AnyOf(const std::vector<T>& choices) {
    if (choices.empty()) throw Failure("There is nothing to choose from");
    return choices[Below(choices.size())];
  }
  bool FinishAd(bool watch);
  bool SitThroughAd() { return FinishAd(Chance(75)); }

  bool Buy();
  bool Collect();
  bool Steal();
  bool Sell();
  bool Lock();
  bool Fight();
  bool Upgrade();
  bool Spin();
  bool AbortAd();
  bool ChangeRoom();
  bool GoAway();
  bool Restart();

  Player& player_;
  std::mt19937_64 random_;
  std::function<void()> restart_;
  Invariants invariants_;
  std::map<std::string, int> tally_;
  bool isBeingRobbed_ = false;
  int64_t frames_ = 0;  // Its own clock, since the engine's begins again at a restart.
  std::optional<int64_t> giveUpFrame_;
};

}  // namespace Playtest

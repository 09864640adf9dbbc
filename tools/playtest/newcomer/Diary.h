#pragma once

#include <map>
#include <string>

#include "playtest/Situation.h"

namespace Playtest {

// Counts what happens to a player, and prints each event with its time. It lasts across restarts.
class Diary {
 public:
  double Now() const { return now_; }  // Seconds of play, ads included.
  void Observe();                      // Call it often: it notices what others do to the player.

  void Note(const std::string& event, const std::string& detail = "");
  int Count(const std::string& event) const { return counts_.contains(event) ? counts_.at(event) : 0; }
  double SecondsSince(const std::string& event) const;  // Since the start, if it never happened.
  std::string Summary() const;

 private:
  void ObserveKnockOuts();
  void ObserveThefts();

  double now_ = 0;
  double runClock_ = 0;
  std::map<std::string, int> counts_;
  std::map<std::string, double> lastTimes_;

  bool isDown_ = false;
  double gotUpAt_ = -1000;
  Creature taken_;  // From the player, and still on its way.
};

}  // namespace Playtest

#pragma once

#include <random>

#include "playtest/Player.h"
#include "playtest/newcomer/Diary.h"

namespace Playtest {

// A sensible person at the game, for testing it whole and for measuring its pace. They decide on what is in view,
// hesitate before they act, and act through input alone. The diary gets what came about, not what was tried.
class Newcomer {
 public:
  Newcomer(Player& player, uint64_t seed) : player_(player), random_(seed) {}

  void Play(double seconds);  // And on, until no popup is open and no creature is under way.
  void ChangeRoom();
  const Diary& GetDiary() const { return diary_; }

  bool goesRaiding = true;
  bool keepsCreatures = false;  // Watches the ad at a rebirth.

 private:
  using Condition = std::function<bool()>;

  // Hands and eyes.
  void DoNextThing();
  bool Await(const Condition& condition, double seconds);
  void Hesitate();
  void Tap(std::string_view name);
  bool Go(const std::function<Vec2()>& goal, const Condition& done);  // False when a popup or a thief cut it short.
  bool GoTo(
      Vec2 point, const Condition& done = [] { return false; });
  bool Reach(Creature creature, const Condition& isStillThere);
  void WatchAds();
  void ReturnToGame();
  bool IsDue(const std::string& errand, double interval);

  // Trade.
  double Appeal(Creature creature, int price) const;
  Creature BestInView(bool (*isAvailable)(Creature), bool pays) const;
  bool MakeRoom();
  bool Shop();
  void Buy(Creature offer);
  bool Collect();
  void Browse();

  // Menus.
  bool Upgrade();
  bool Spin();
  bool Splurge();

  // Theft.
  bool Raid();
  void CarryHome();
  bool Chase();
  bool Lock();
  void StepOnSwitch();
  void UseBooster(BoosterType type);

  Player& player_;
  std::mt19937_64 random_;
  Diary diary_;
  std::map<std::string, double> errandTimes_;
  Creature givenUp_;    // A chase for it has failed.
  int savedUpFor_ = 0;  // The last level whose price was in the wallet.
};

}  // namespace Playtest

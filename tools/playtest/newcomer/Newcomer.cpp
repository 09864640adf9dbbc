/*
 * Drives the game in a loop that does one errand, clears away whatever blocks the joystick, and
 * starts again. Errands are built from a few moves: wait, tap, walk to a point, reach a creature.
 * Await and Go have the diary observe at each check of their condition, so it keeps watching
 * during waits and walks. Deadlines and intervals are in seconds on the diary's clock.
 */
#include "playtest/newcomer/Newcomer.h"

#include <fmt/core.h>

#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/BasePlayerController.h"

namespace Playtest {
namespace {

// Seconds.
constexpr double QUICKEST_REACTION = 0.3;
constexpr double SLOWEST_REACTION = 0.9;
constexpr double GLANCE = 0.3;
constexpr double LONGEST_AD = 60;

constexpr int MOST_POPUPS = 12;
constexpr const char* WAYS_OUT[] = {"Claim", "LockButton", "Close", "Back"};

bool IsAnythingUnderWay() {
  // A slot that is not empty but has no current creature is still waiting for one to arrive.
  const auto isReserved = [](const Ref<Slot>& slot) { return !slot->IsEmpty() && !slot->currentMogwick; };
  return Me()->isCarrying || Thief() || std::ranges::any_of(Home()->slots, isReserved);
}

}  // namespace

void Newcomer::Play(double seconds) {
  diary_.Observe();
  for (const double end = diary_.Now() + seconds; diary_.Now() < end || IsAnythingUnderWay();) {
    // The overtime is as long as the run itself: Play(600) fails if something is still under way
    // after 1200 seconds.
    if (diary_.Now() > end + seconds) throw Failure("A creature never arrives");
    DoNextThing();
    ReturnToGame();
  }
}

// The most pressing first.
void Newcomer::DoNextThing() {
  Hesitate();
  // A popup may have opened during the hesitation.
  ReturnToGame();
  if (Me()->isCarrying) return CarryHome();
  if (!(Chase() || Upgrade() || Lock() || Shop() || Collect() || Spin() || Splurge() || Raid())) Browse();
}

bool Newcomer::Await(const Condition& condition, double seconds) {
  return player_.WaitUntil([&] { return diary_.Observe(), condition(); }, seconds);
}

void Newcomer::Hesitate() {
  Await([] { return false; }, std::uniform_real_distribution(QUICKEST_REACTION, SLOWEST_REACTION)(random_));
}

void Newcomer::Tap(std::string_view name) {
  Hesitate();
  player_.Tap(name);
}

bool Newcomer::Go(const std::function<Vec2()>& goal, const Condition& done) {
  if (!player_.CanTap("Joystick")) return false;
  const Ref<BasePlayerController> knownThief = Thief();
  double lastGlance = diary_.Now();
  bool isDisturbed = false;
  player_.WalkUntil(goal, [&] {
    diary_.Observe();
    if (diary_.Now() > lastGlance + GLANCE) {
      lastGlance = diary_.Now();
      // Only a thief who was not there at the start counts, so a walk begun during a theft can go
      // on.
      isDisturbed = (Thief() && !knownThief) || !player_.CanTap("Joystick");
    }
    return isDisturbed || done();
  });
  return !isDisturbed;
}

bool Newcomer::GoTo(Vec2 point, const Condition& done) {
  return Go([point] { return point; }, done);
}

bool Newcomer::Reach(Creature creature, const Condition& isStillThere) {
  const auto isOver = [&] {
    return !isStillThere() || (IsWithinReach(creature) && DistanceTo(creature->Position()) < 1);
  };
  // The walk also ends when the creature is gone or something interrupts, so success is tested
  // afresh.
  return Go([&] { return creature ? creature->Position() : Me()->Position(); }, isOver) && isStillThere() &&
         IsWithinReach(creature) && !Me()->IsStunnedOrDead();
}

// An ad with a reward is watched to its end, and any other closed as soon as it can be.
void Newcomer::WatchAds() {
  Hesitate();
  while (player_.Sees("Ad break")) Hesitate();
  if (Sight::ActiveObjects("AdScreen").empty()) return;
  const bool isRewarded = player_.Sees("Reward");
  const char* const wayOut = isRewarded ? "AdCollect" : "AdClose";
  // After LONGEST_AD the tap is tried even if the button never became tappable.
  for (const double end = diary_.Now() + LONGEST_AD; !player_.CanTap(wayOut) && diary_.Now() < end;) Hesitate();
  player_.Tap(wayOut);
  diary_.Note(isRewarded ? "chose-ad" : "forced-ad");
  Hesitate();
}

void Newcomer::ReturnToGame() {
  for (int tries = 0; !player_.CanTap("Joystick"); ++tries) {
    if (tries == MOST_POPUPS) throw Failure("There is no way back to the game");
    WatchAds();
    // The order of WAYS_OUT decides: where both "Claim" and "Close" can be tapped, "Claim" is.
    const auto wayOut = std::ranges::find_if(WAYS_OUT, [&](const char* name) { return player_.CanTap(name); });
    if (wayOut == std::end(WAYS_OUT)) continue;
    const bool wasLocked = Home()->IsLocked();
    player_.Tap(*wayOut);
    WatchAds();
    if (!wasLocked && Await([] { return Home()->IsLocked(); }, GLANCE)) diary_.Note("locked");
  }
}

bool Newcomer::IsDue(const std::string& errand, double interval) {
  // A new errand starts at 0 in the map, so with an interval of 60 it is first due at 60. A true
  // answer restarts the interval.
  if (diary_.Now() < errandTimes_[errand] + interval) return false;
  errandTimes_[errand] = diary_.Now();
  return true;
}

}  // namespace Playtest

/*
 * Draws errands at random, runs each under a time limit and mixes blind input in between. Both
 * ways of playing go through Watched, which wraps the player's runFrame, so the checks and the
 * frame count follow every frame, however deep inside an errand it is run. The same hook ends an
 * errand: Attempt sets giveUpFrame_, the hook throws Failure on that frame, and Attempt catches
 * it. A Violation is caught nowhere here and stops the play.
 */
#include "playtest/monkey/GameMonkey.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"

namespace Playtest {
namespace {

// Seconds.
constexpr double LONGEST_ERRAND = 90;
constexpr double LONGEST_AD = 40;
constexpr double AD_DELAY = 1.5;

// With 0.4 seconds a step, this allows 24 seconds.
constexpr int MOST_STEPS_BACK = 60;
// The first one that can be tapped is taken, so the order matters: a reward is collected before an
// ad is closed.
constexpr const char* WAYS_BACK[] = {"AdCollect", "AdClose", "TryAgain", "Claim", "Close", "Back", "OkButton"};

}  // namespace

// The same seed repeats the same draws. Its bits are flipped, so a generator fed with the plain
// seed runs through other numbers.
GameMonkey::GameMonkey(Player& player, uint64_t seed, std::function<void()> restart)
    : player_(player), random_(~seed), restart_(std::move(restart)) {}

void GameMonkey::Play(double seconds) {
  std::vector<Errand> lots;
  // Each errand gets as many lots as its weight. Buying holds 10 of the 41, about every fourth
  // turn.
  for (const Errand& errand : ERRANDS) lots.insert(lots.end(), errand.weight, errand);
  Watched([&] {
    // The end is looked at only between turns, so the last turn may run past it.
    for (const int64_t end = frames_ + FramesIn(seconds); frames_ < end;) Turn(AnyOf(lots));
  });
}

void GameMonkey::PlayUntilAllIsDone(double seconds) {
  const int64_t end = frames_ + FramesIn(seconds);
  Watched([&] {
    while (true) {
      // Weights play no part here: each errand still open is equally likely, and one that succeeds
      // drops out.
      std::vector<Errand> open = ERRANDS;
      std::erase_if(open, [&](const Errand& errand) { return tally_.contains(errand.deed); });
      if (open.empty()) return;
      // Comes after the test for an empty list, so a last errand that succeeds late still passes.
      if (frames_ > end) throw Violation(fmt::format("The monkey never {}", open.front().deed));
      Turn(AnyOf(open));
    }
  });
}

std::string GameMonkey::Tally() const {
  std::vector<std::string> counts;
  for (const auto& [deed, count] : tally_) counts.push_back(fmt::format("{} {}", deed, count));
  return fmt::to_string(fmt::join(counts, " "));
}

void GameMonkey::Watched(const std::function<void()>& play) {
  struct Unhook {
    Player& player;
    std::function<void()> runFrame;
    ~Unhook() { player.runFrame = runFrame; }
  };
  // Its destructor puts the plain runFrame back even when play throws. The hook refers to this
  // frame's locals and must not outlive it.
  const Unhook plain{player_, player_.runFrame};
  player_.runFrame = [&, faults = FaultCount()] {
    plain.runFrame();
    if (FaultCount() > faults) throw Violation("The engine reported a fault");
    invariants_.Watch();
    NoteRobbery();
    // An empty giveUpFrame_ equals no number, so without a limit this never throws.
    if (++frames_ == giveUpFrame_) throw Failure("The monkey has lost interest");
  };
  play();
}

void GameMonkey::Turn(const Errand& errand) {
  // These two may come at any moment, as they do for a player.
  if (errand.run != &GameMonkey::Restart && errand.run != &GameMonkey::GoAway) BackToPlay();
  // About one errand in seven gets only 0.1 to 10 seconds, to be dropped half-way: a draw of 24
  // gives 2.5.
  Attempt(errand, Chance(15) ? 0.1 * (1 + Below(100)) : LONGEST_ERRAND);
  try {
    if (Chance(60)) player_.Monkey(1 + Below(8));
  } catch (const Failure&) {
    // A popup came between the thumb and the stick.
  }
  if (Chance(20)) Invariants::CheckSaving();
}

void GameMonkey::Attempt(const Errand& errand, double seconds) {
  giveUpFrame_ = frames_ + FramesIn(seconds);
  try {
    if ((this->*errand.run)()) ++tally_[errand.deed];
  } catch (const Failure&) {
    // Opponents, ads and popups get in the way, which is the point.
  }
  // Otherwise the limit could still strike during the blind input that follows.
  giveUpFrame_.reset();
}

void GameMonkey::BackToPlay() {
  for (int step = 0; !player_.CanTap("Joystick"); ++step) {
    if (step == MOST_STEPS_BACK) throw Violation("There is no way back to the game");
    // When no button is in reach yet, the step just waits, as a popup may still be opening.
    const auto way = std::ranges::find_if(WAYS_BACK, [&](const char* name) { return player_.CanTap(name); });
    if (way != std::end(WAYS_BACK)) player_.TapAt(*Sight::Find(*way)->openPixel);
    player_.Wait(0.4);
  }
}

// For a rewarded ad that has just been asked for. False when none came.
bool GameMonkey::FinishAd(bool watch) {
  if (!player_.WaitUntil([&] { return player_.CanTap("AdClose"); }, AD_DELAY)) return false;
  if (watch) player_.WaitForText("Reward earned!", LONGEST_AD);
  player_.Tap(watch ? "AdCollect" : "AdClose");
  ++tally_[watch ? "watched-ad" : "closed-ad-early"];
  player_.Wait(0.5);
  return true;
}

}  // namespace Playtest

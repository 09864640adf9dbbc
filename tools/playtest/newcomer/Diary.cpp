/*
 * Turns what can be seen of the game into counted, timed and printed events. Observe first moves
 * the diary's own clock on and then compares the situation with what it remembers from the last
 * call, so whatever begins and ends between two calls is missed. Note records these events as well
 * as those that callers report themselves.
 */
#include "playtest/newcomer/Diary.h"

#include <fmt/core.h>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/gameplay/ai/AIPlayerController.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/mogwick/MogwickEntity.h"

namespace Playtest {
namespace {

constexpr double TIME_TO_FLEE = 1.5;  // A hit that comes sooner after getting up leaves the player no choice.
constexpr double SAME_BREAK_IN = 15;  // A thief who was knocked down tries again on getting up.

std::string Personality(Ref<BasePlayerController> opponent) {
  return ToText(opponent.As<AIPlayerController>()->aiPlayerType);
}

// Nobody says who struck the blow, so the opponent nearest to the player gets the blame.
Ref<BasePlayerController> NearestOpponent() {
  return std::ranges::min(FindAllInScene<AIPlayerController>(), {},
                          [](const auto& opponent) { return DistanceTo(opponent->Position()); });
}

}  // namespace

void Diary::Observe() {
  const double clock = Time::PreciseRealNow();
  // When the clock falls from 95 to 2, the 2 seconds since the restart are added.
  now_ += clock >= runClock_ ? clock - runClock_ : clock;  // A restart sets the engine's clock back.
  runClock_ = clock;
  ObserveKnockOuts();
  ObserveThefts();
}

void Diary::ObserveKnockOuts() {
  const bool isDown = Me()->IsStunnedOrDead();
  // Stores the new state and compares it with the old one, so only a change goes further.
  if (isDown == std::exchange(isDown_, isDown)) return;
  if (isDown) {
    Note(now_ - gotUpAt_ < TIME_TO_FLEE ? "knocked-out-again" : "knocked-out", "by " + Personality(NearestOpponent()));
  } else {
    gotUpAt_ = now_;
  }
}

void Diary::ObserveThefts() {
  // The old theft is settled before a new one is looked for, so one call can note both. While a
  // creature is still being carried off, no second thief is noted.
  if (taken_ && !taken_->isBeingCarried) {
    Note(taken_->ownerBase == Home() ? "got-back" : "lost", taken_->data.mogwickName);
    taken_ = nullptr;
  }
  if (const auto thief = taken_ ? nullptr : Thief()) {
    taken_ = thief->CarriedMogwick();
    // The count comes first because SecondsSince gives the time since the start for what never
    // happened. A first robbery after 10 seconds would otherwise pass for a repeated one.
    Note(Count("got-back") > 0 && SecondsSince("got-back") < SAME_BREAK_IN ? "robbed-again" : "robbed",
         "by " + Personality(thief));
  }
}

void Diary::Note(const std::string& event, const std::string& detail) {
  ++counts_[event];
  lastTimes_[event] = now_;
  // 125.7 seconds are printed as 02:05.
  const int seconds = static_cast<int>(now_);
  fmt::print("{:02}:{:02} ${} +{}/s {} {}\n", seconds / 60, seconds % 60, Money(), Income(), event, detail);
}

double Diary::SecondsSince(const std::string& event) const {
  return now_ - (lastTimes_.contains(event) ? lastTimes_.at(event) : 0);
}

std::string Diary::Summary() const {
  std::string text = "In all:";
  for (const auto& [event, count] : counts_) text += fmt::format(" {}={}", event, count);
  return text;
}

}  // namespace Playtest

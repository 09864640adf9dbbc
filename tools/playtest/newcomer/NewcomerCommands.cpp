/*
 * Binds script commands to one Newcomer that all the handlers share, so flags set by one command
 * and the diary carry over to the next.
 */
#include "playtest/newcomer/NewcomerCommands.h"

#include <fmt/core.h>

#include <memory>

#include "playtest/newcomer/Newcomer.h"

namespace Playtest {

void DefineNewcomerCommands(Script& script, Player& player, uint64_t seed) {
  const auto newcomer = std::make_shared<Newcomer>(player, seed);
  // The script gives minutes.
  script.Define("play", [=](Arguments line) { newcomer->Play(line.Number(0) * 60); });
  script.Define("move-on", [=](Arguments) { newcomer->ChangeRoom(); });
  script.Define("never-raid", [=](Arguments) { newcomer->goesRaiding = false; });
  script.Define("keep-creatures", [=](Arguments) { newcomer->keepsCreatures = true; });
  script.Define("sum-up", [=](Arguments) { fmt::print("{}\n", newcomer->GetDiary().Summary()); });
  script.Define("expect-happened", [=](Arguments line) {
    const int count = newcomer->GetDiary().Count(line.Word(0));
    // The upper bound is optional: "locked 2 5" accepts 2 to 5 times, "locked 2" any count from 2.
    const bool isTooOften = line.Count() > 2 && count > line.Number(2);
    if (count < line.Number(1) || isTooOften) throw Failure(fmt::format("It happened {} times", count));
  });
}

}  // namespace Playtest

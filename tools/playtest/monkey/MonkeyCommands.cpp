/*
 * Binds three script commands to one GameMonkey, which the handlers share and keep alive, so
 * "tally" covers all earlier runs. It refers to the player, who must outlive the commands.
 */
#include "playtest/monkey/MonkeyCommands.h"

#include <fmt/core.h>

#include <memory>

#include "playtest/monkey/GameMonkey.h"

namespace Playtest {

void DefineMonkeyCommands(Script& script, Player& player, uint64_t seed, std::function<void()> restart) {
  const auto monkey = std::make_shared<GameMonkey>(player, seed, std::move(restart));
  script.Define("monkey", [=](Arguments line) { monkey->Play(line.Number(0)); });
  script.Define("monkey-the-rest", [=](Arguments line) { monkey->PlayUntilAllIsDone(line.Number(0)); });
  script.Define("tally", [=](Arguments) { fmt::print("tally {}\n", monkey->Tally()); });
}

}  // namespace Playtest

#include "playtest/GameCommands.h"

namespace Playtest {
namespace {

constexpr double LONGEST_START = 60;

}  // namespace

void DefineGameCommands(Script& script, Player& player) {
  script.Define("wait-for-game", [&](Arguments) {
    const auto hasControl = [&] { return player.CanTap("Joystick"); };
    if (!player.WaitUntil(hasControl, LONGEST_START)) throw Failure("The stick never came within reach");
  });
}

}  // namespace Playtest

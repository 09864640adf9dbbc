#pragma once

#include "playtest/Script.h"

namespace Playtest {

// The commands that hand the game to a `Newcomer`, and that check what happened to them.
void DefineNewcomerCommands(Script& script, Player& player, uint64_t seed);

}  // namespace Playtest

#pragma once

#include "playtest/Script.h"

namespace Playtest {

// The commands that hand the game to a `GameMonkey`. Its `monkey` replaces the blind one that every script knows.
void DefineMonkeyCommands(Script& script, Player& player, uint64_t seed, std::function<void()> restart);

}  // namespace Playtest

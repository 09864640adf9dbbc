#pragma once

#include "playtest/Script.h"

namespace Playtest {

// Adds the commands that know this game.
void DefineGameCommands(Script& script, Player& player);

}  // namespace Playtest

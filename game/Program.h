#pragma once

#include "engine/Runtime.h"

namespace Kettlemoor {

// The game as the engine sees it: its identity, start-up hooks and scenes.
Engine::Program MakeProgram();

}  // namespace Kettlemoor

#pragma once

#include "game/gameplay/session/GameController.h"

namespace Kettlemoor {

// Builds the map, with its street, carpet, bases, stands and camera, and hands the session its places in it.
void BuildWorld(GameController& session);

}  // namespace Kettlemoor

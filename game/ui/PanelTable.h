#pragma once

#include "game/Game.h"
#include "sdk/uisystem/UISystem.h"

namespace Kettlemoor {

// Every popup of the game, for the `UISystem` to make on demand.
UISO MakePanelTable();

}  // namespace Kettlemoor

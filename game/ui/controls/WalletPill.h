#pragma once

#include "game/Game.h"
#include "widgets/Displays.h"

namespace Kettlemoor {

// Shows the player's money, for a shop that covers the HUD's counter.
PillParts AddWalletPill(Element parent);

}  // namespace Kettlemoor

#pragma once

namespace Kettlemoor {

// The game scene's interface: the panel system, the HUD, the transition screen, the tutorial and the immersive ad's
// set-up. For the scene's build function.
void BuildGameScreens();

}  // namespace Kettlemoor

#pragma once

namespace Kettlemoor {

// The scene in which the game is played.
void BuildGameScene();

}  // namespace Kettlemoor

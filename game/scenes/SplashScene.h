#pragma once

namespace Kettlemoor {

// The first scene: the splash, and all that is made once and lasts the whole run.
void BuildSplashScene();

}  // namespace Kettlemoor

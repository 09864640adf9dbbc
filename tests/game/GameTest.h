#pragma once

#include "game/Program.h"
#include "game/ui/loading/SplashLoading.h"
#include "playtest/Player.h"
#include "support/EngineTest.h"

namespace Kettlemoor {

// The whole program, not started yet, so that a test can prepare records, the device or the services first.
class GameTest : public EngineTest {
 protected:
  GameTest() : EngineTest(MakeProgram()) {}

  // Runs until the splash is unloaded and the game scene is all that is left. Call it again after `Restart`.
  void StartGame() {
    runtime->Start();
    ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoaded(SplashLoading::SPLASH_SCENE); }));
  }

  Playtest::Player tester{runtime, 1};  // Taps, walks and reads the screen.
};

}  // namespace Kettlemoor

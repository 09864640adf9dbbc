#pragma once

#include "game/Program.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/gameplay/session/GameController.h"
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

  static Ref<GameController> Session() { return GameController::Instance(); }
  static Ref<CurrencyManager> Wallet() { return CurrencyManager::Instance(); }
  static Ref<PlayerController> Me() { return Session()->GetLocalPlayer(); }
  static Ref<PlayerBase> Home() { return Session()->GetLocalPlayerBase(); }

  // Watches a rewarded ad to its end, and takes the reward.
  void FinishAd() {
    ASSERT_TRUE(RunUntil([&] { return tester.Sees("Reward earned"); }, 30));
    tester.Tap("AdCollect");
    Step(3);
  }

  Playtest::Player tester{runtime, 1};  // Taps, walks and reads the screen.
};

}  // namespace Kettlemoor

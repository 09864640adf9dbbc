/*
 * Plays one level through victory, death, revival and skipping, and checks which popups appear and
 * what the level statistics record. The fixture spawns the data monitor before the controller,
 * gives the controller its mode and runs a frame; events or direct calls then drive its state.
 */
#include "app/gameplay/GameManager.h"

#include "app/monitor/DataMonitor.h"
#include "sdk/analytics-platform/tracking/TrackingManager.h"
#include "sdk/core/EventDispatcher.h"
#include "support/EngineTest.h"

namespace Vantorel {
namespace {

using testing::ElementsAre;

// Replaces the three popups with entries in a list, so their order and number can be compared.
struct LevelController : GameManager {
  void ShowVictoryPopup() override { popups.push_back("victory"); }
  void ShowLosePopup() override { popups.push_back("lose"); }
  void ShowRevivePopup() override { popups.push_back("revive"); }

  std::vector<std::string> popups;
};

class GameManagerTest : public EngineTest {
 protected:
  GameManagerTest() {
    Spawn<DataMonitor>();
    game = Spawn<LevelController>([](GameManager& each) { each.gameModeName = GameManager::GameModeName::normal; });
    Step();
  }

  Ref<LevelController> game;
};

TEST_F(GameManagerTest, AVictoryIsFinalAndSaved) {
  EXPECT_TRUE(GameManager::I()->IsGamePlayStatus(eGamePlayState::playing));
  EXPECT_EQ(Analytics::TrackingManager::I()->PlayMode(), "normal");
  // The first Victory settles the level: the repeat, the loss and the pause that follow must
  // change neither the popup list nor the status.
  for (const char* name : {"Victory", "Victory", "Lose", "PauseGame"}) EventDispatcher::Instance()->Dispatch(name);
  RunFor(1.1);
  EXPECT_THAT(game->popups, ElementsAre("victory"));
  EXPECT_EQ(game->gameplayStatus, eGamePlayState::victory);

  Restart();
  // The restarted runtime gets a new monitor, so the values below come from storage: one play, one
  // victory, no loss.
  Spawn<DataMonitor>();
  EXPECT_EQ(GameLevelData::I()->CurrentLevel(), 2);
  const auto first = GameLevelData::I()->GetLevelPlayInfoData(1);
  EXPECT_THAT((std::vector{first->playCount, first->victoryCount, first->loseCount}), ElementsAre(1, 1, 0));
}

TEST_F(GameManagerTest, TheSecondDeathLoses) {
  game->CheckRevive();
  // A second check while the first is pending must not ask twice. After Revive is used, the next
  // check leads to a loss.
  game->CheckRevive();
  RunFor(1.1);
  game->Revive();
  game->CheckRevive();
  RunFor(1.1);
  EXPECT_THAT(game->popups, ElementsAre("revive", "lose"));
  EXPECT_EQ(game->levelPlayData->loseCount, 1);
}

TEST_F(GameManagerTest, ALaterControllerWithoutAModeTakesTheSharedOne) {
  game->SkipLevel();
  DestroyImmediate(game->GetObject());
  const auto next = Spawn<GameManager>();
  Step();
  EXPECT_EQ(next->gameModeName, GameManager::GameModeName::normal);
  EXPECT_EQ(next->currentLevel, 2);
}

}  // namespace
}  // namespace Vantorel

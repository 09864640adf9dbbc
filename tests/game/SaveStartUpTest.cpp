/*
 * A high score saved in the first run must be there after two restarts, although the start-up hook
 * already writes to the record by completing a game, which raises the total by one each time.
 */
#include "app/monitor/GameData.h"
#include "game/Game.h"
#include "game/Program.h"
#include "support/EngineTest.h"

namespace Kettlemoor {
namespace {

struct SaveStartUpTest : EngineTest {
  SaveStartUpTest() : EngineTest(MakeProgram()) {}
};

TEST_F(SaveStartUpTest, ARecordUsedBeforeTheFirstSceneIsThePlayersOwn) {
  runtime->Start();
  GameData::I()->SetHighScore(7);

  program.lateStartUp = [] { GameData::I()->CompleteGame(1); };
  for (int start = 1; start <= 2; ++start) {
    Restart();
    runtime->Start();
    EXPECT_EQ(GameData::I()->HighScore(), 7);
    EXPECT_EQ(GameData::I()->TotalGamesPlayed(), start);
  }
}

}  // namespace
}  // namespace Kettlemoor

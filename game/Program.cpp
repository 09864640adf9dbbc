#include "game/Program.h"

#include "app/mediation/AdsStartUp.h"
#include "app/monitor/DataMonitor.h"
#include "app/scenes/SceneName.h"
#include "game/Game.h"
#include "game/gameplay/data/TableLoader.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/SplashScene.h"
#include "sdk/analytics-platform/AnalyticsStartUp.h"
#include "sdk/forceupdate/ForceUpdate.h"
#include "sdk/nativeads/NativeAdsStartUp.h"

namespace Kettlemoor {
namespace {

// There is no game without its tables, and only here does an error still end the program rather than one frame.
void CheckTables() {
  LoadGameTables();
  LoadEmojiDatabase();
}

void EarlyStartUp() {
  CheckTables();
  DataMonitor::PrepareStorage();
  AnalyticsStartUp::Early();
  NativeAdsStartUp::Early();
  AdsStartUp::Early();
}

void LateStartUp() {
  Kivra::Extensions::ForceUpdate::Initialize();
  AnalyticsStartUp::Late();
  AdsStartUp::Late();
}

}  // namespace

Engine::Program MakeProgram() {
  return {
      .name = "Mogwicks",
      .identifier = "com.kettlemoor.mogwicks",
      .version = "1.0.0",
      .icon = "ui/app_icon",
      .earlyStartUp = EarlyStartUp,
      .lateStartUp = LateStartUp,
      .scenes = {{std::string(SceneName::nameSceneSpl), BuildSplashScene},
                 {std::string(SceneName::nameSceneGamePlay), BuildGameScene}},
  };
}

}  // namespace Kettlemoor

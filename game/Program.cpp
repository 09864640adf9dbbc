#include "game/Program.h"

#include "app/mediation/AdsStartUp.h"
#include "app/monitor/DataMonitor.h"
#include "app/scenes/SceneName.h"
#include "game/Game.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/SplashScene.h"
#include "sdk/analytics-platform/AnalyticsStartUp.h"
#include "sdk/forceupdate/ForceUpdate.h"
#include "sdk/nativeads/StartUp.h"

namespace Kettlemoor {
namespace {

void EarlyStartUp() {
  DataMonitor::PrepareStorage();
  AnalyticsStartUp::Early();
  Kivra::Extensions::NativeAds::StartNativeAds();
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

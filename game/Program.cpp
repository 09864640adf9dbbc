#include "game/Program.h"

#include "game/remote/RemoteConfigMonitor.h"
#include "sdk/analytics-platform/AnalyticsStartUp.h"
#include "sdk/analytics-platform/tracking/SessionTracker.h"
#include "sdk/nativeads/StartUp.h"

namespace Kettlemoor {
namespace {

void EarlyStartUp() {
  AnalyticsStartUp::Early();
  Kivra::Extensions::NativeAds::StartNativeAds();
}

void LateStartUp() { AnalyticsStartUp::Late(); }

void BuildLoadingScene() {
  MakeSessionTracker();
  MakeRemoteConfigMonitor();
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
      .scenes = {{"Loading", BuildLoadingScene}},
  };
}

}  // namespace Kettlemoor

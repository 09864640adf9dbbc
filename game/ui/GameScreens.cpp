#include "game/ui/GameScreens.h"

#include "engine/Runtime.h"
#include "engine/core/Scheduler.h"
#include "game/ads/NativeImmersCustom.h"
#include "game/ads/NativeImmersiveLoader.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/ui/PanelTable.h"
#include "game/ui/hud/Hud.h"
#include "game/ui/hud/VirtualJoystick.h"
#include "game/ui/loading/TransitionLoading.h"

namespace Kettlemoor {
namespace {

// The first look-up of a popup would build the prototypes of all before it in one frame. The splash has time for that.
Routine PreparePopups(UISO table) {
  for (const UISOEntry& entry : table.Entries) {
    co_await NextFrame{};
    entry.Panel.Prototype();
  }
}

}  // namespace

void BuildGameScreens() {
  const UISO popups = MakePanelTable();
  if (!Runtime::IsSimulated()) Scheduler::Run(PreparePopups(popups));
  const Ref<CanvasFollowDevice> devices = MakeUISystem(popups)->canvasFollowDevice();
  const Ref<SceneObject> hud = MakeHud(devices);
  MakeTutorialManager(hud->Get<Canvas>(), hud->GetInChildren<VirtualJoystick>(true)->background->GetObject());
  MakeTransitionLoading();

  const Ref<SceneObject> immersiveAds = SceneObject::Create("ImmersiveAds");
  immersiveAds->Add<NativeImmersiveLoader>();
  immersiveAds->Add<NativeImmersCustom>()->canvasFollowDevice = devices;
}

}  // namespace Kettlemoor

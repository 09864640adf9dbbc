#include "game/ui/GameScreens.h"

#include "game/ads/NativeImmersCustom.h"
#include "game/ads/NativeImmersiveLoader.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/ui/PanelTable.h"
#include "game/ui/hud/Hud.h"
#include "game/ui/hud/VirtualJoystick.h"
#include "game/ui/loading/TransitionLoading.h"

namespace Kettlemoor {

void BuildGameScreens() {
  const Ref<CanvasFollowDevice> devices = MakeUISystem(MakePanelTable())->canvasFollowDevice();
  const Ref<SceneObject> hud = MakeHud(devices);
  MakeTutorialManager(hud->Get<Canvas>(), hud->GetInChildren<VirtualJoystick>(true)->background->GetObject());
  MakeTransitionLoading();

  const Ref<SceneObject> immersiveAds = SceneObject::Create("ImmersiveAds");
  immersiveAds->Add<NativeImmersiveLoader>();
  immersiveAds->Add<NativeImmersCustom>()->canvasFollowDevice = devices;
}

}  // namespace Kettlemoor

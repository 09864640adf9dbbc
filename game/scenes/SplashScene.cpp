/*
 * Builds the first scene: the services that last the whole run, then the splash screen. It also
 * has pictures prepared at the size they will have on screen, those of the interface at once and
 * those of the world when a scene with a camera has loaded.
 */
#include "game/scenes/SplashScene.h"

#include "app/audio/AudioController.h"
#include "app/mediation/AdsStartUp.h"
#include "app/monitor/DataMonitor.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/remote/RemoteConfigMonitor.h"
#include "game/scenes/CharacterTemplates.h"
#include "game/ui/loading/SplashLoading.h"
#include "sdk/analytics-platform/tracking/SessionTracker.h"
#include "sdk/core/SDKCore.h"
#include "sdk/forceupdate/ForceUpdate.h"
#include "sdk/internetchecker/InternetChecker.h"
#include "sdk/privacy/ConsentManagementPlatform.h"

namespace Kettlemoor {
namespace {

void MakeLastingObjects() {
  // These two wake first, since the others read saved records and run routines on the SDK's root.
  SceneObject::Create("DataMonitor")->Add<DataMonitor>();
  SceneObject::Create("SDKCore")->Add<SDKCore>();

  MakeSessionTracker();
  MakeRemoteConfigMonitor();
  AdsStartUp::MakeObjects();
  MakeGameAudio();
  Kivra::Extensions::MakeInternetChecker();
  Kivra::Extensions::MakeForceUpdate();
  SceneObject::Create("Privacy")->Add<Privacy::ConsentManagementPlatform>();
}

void PrewarmWorld(int /*scene*/, LoadMode) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // Screen pixels for each pixel of a world picture. A screen 1600 high, with an orthographic size
  // of 8 and 100 pixels per unit, gives 1600 / (2 * 8 * 100) = 1.
  const float scale = static_cast<float>(Screen::Height()) / (2 * camera->orthographicSize * PIXELS_PER_UNIT);
  Graphics::Prewarm({"world/", "effects/", "emotes/", "pets/", "creatures/"}, scale);
  // Characters are drawn at CHARACTER_SCALE, so half the resolution is enough for them.
  Graphics::Prewarm({"character/"}, scale * CHARACTER_SCALE);
}

}  // namespace

void BuildSplashScene() {
  MakeLastingObjects();
  // Runs before MakeSplash, so that the splash is not kept and goes with its scene.
  for (const Ref<SceneObject>& object : RootObjects()) object->KeepAcrossScenes();

  const Ref<SplashLoading> splash = MakeSplash();
  Graphics::Prewarm({"ui/"}, splash->Get<Canvas>()->ScaleFactor());
  Scenes::OnLoaded().Add(splash, &PrewarmWorld);
}

}  // namespace Kettlemoor

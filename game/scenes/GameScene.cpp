#include "game/scenes/GameScene.h"

#include "app/toast/ToastManager.h"
#include "engine/render/Camera.h"
#include "game/Game.h"
#include "sdk/uisystem/UISystem.h"
#include "widgets/Theme.h"

namespace Kettlemoor {

void BuildGameScene() {
  SceneObject::Create("Main Camera")->Add<Camera>()->background = Theme::Grass;
  MakeUISystem({});
  MakeToastManager();
}

}  // namespace Kettlemoor

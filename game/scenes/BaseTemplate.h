#pragma once

#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/data/MapData.h"

namespace Kettlemoor {

// The base "Base<index>" on its site, unlocked and with its door open.
Ref<PlayerBase> MakeBase(Ref<SceneObject> parent, const MapData& map, int index);

}  // namespace Kettlemoor

#pragma once

#include "game/gameplay/animation/ESpine.h"
#include "widgets/Placing.h"

namespace Kettlemoor {

// An animated figure on a screen, with its feet at `feet` from the middle of its parent's lower edge.
Ref<ESpine> AddSkeletonPreview(Element parent, std::string name, Vec2 feet, float scale, SkeletonAsset asset = {});

}  // namespace Kettlemoor

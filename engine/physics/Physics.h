#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace Engine::Physics {

// The colliders that overlap the circle, triggers included, nearest first and then oldest first.
std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask layers = LayerMask::All());

// The frame loop's side.
void Step(float seconds);
void Interpolate(float fractionOfStep);

}  // namespace Engine::Physics

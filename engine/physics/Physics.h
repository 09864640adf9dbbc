#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace Engine::Physics {

// The colliders that overlap the circle, triggers included, nearest centre first and then oldest first.
std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask layers = LayerMask::All());

// The frame loop's side.
void Step(float seconds);
void Interpolate(float fractionOfStep);
void FollowScriptedMoves();  // Before drawing, so that no body is seen inside a wall.

}  // namespace Engine::Physics

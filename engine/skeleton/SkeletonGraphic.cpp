/*
 * Plays a skeleton in game or real time and draws it enlarged by PIXELS_PER_UNIT to fit the
 * canvas.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/Time.h"

namespace Engine {

void SkeletonGraphic::OnUpdate() { skeleton.Update(playsInRealTime ? Time::RealDelta() : Time::Delta()); }

void SkeletonGraphic::Draw(Painter& painter, Color tint) {
  skeleton.Draw(painter, Self().LocalToWorld() * Affine::From({}, 0, Vec2{PIXELS_PER_UNIT}), tint);
}

}  // namespace Engine

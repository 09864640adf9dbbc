/*
 * Advances a skeleton in game time and draws it over its outline, which is made of shifted
 * silhouettes.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace Engine {
namespace {

constexpr int OUTLINE_DIRECTIONS = 8;

}  // namespace

void SkeletonRenderer::OnUpdate() { skeleton.Update(Time::Delta()); }

void SkeletonRenderer::Draw(Painter& painter) {
  if (!visible) return;
  if (outline) DrawOutline(painter);
  if (!outline || !outline->alone) skeleton.Draw(painter, Self().LocalToWorld());
}

// The silhouette, stamped in a ring around where the skeleton stands.
void SkeletonRenderer::DrawOutline(Painter& painter) {
  const std::vector<SkeletonPart>& parts = skeleton.Pose();
  for (int i = 0; i < OUTLINE_DIRECTIONS; ++i) {
    // The turned x axis, as long as the outline is wide. The steps are 360 / 8 = 45 degrees, so i
    // = 2 points at a right angle to i = 0.
    const Vec2 offset = Affine::From({}, 360.0f * i / OUTLINE_DIRECTIONS, Vec2{outline->width}).x;
    const Affine stamp = Self().LocalToWorld() * Affine{.origin = offset};
    for (const SkeletonPart& part : parts) {
      // The part's own alpha counts too, so an outline fades with its part.
      const Color color = outline->color.WithAlpha(outline->color.a * part.color.a);
      if (part.outlined) painter.DrawSilhouette(part.sprite, stamp * part.transform, color);
    }
  }
}

}  // namespace Engine

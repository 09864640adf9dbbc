#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/skeleton/Skeleton.h"

namespace Engine {

// The engine has no sprite masks; the setting is kept for those who tune it.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Shows a skeleton in the world and plays it in game time.
class SkeletonRenderer : public Renderer {
 public:
  struct Outline {
    Color color;
    float width = 0.08f;  // In local units.
    bool alone = false;   // Draws the outline's shape without the skeleton over it.
  };

  explicit SkeletonRenderer(SkeletonAsset asset = {}, std::string_view skin = {}) : skeleton(std::move(asset), skin) {}

  Rect LocalBounds() const override { return bounds; }
  void Draw(Painter& painter) override;

  Skeleton skeleton;
  std::optional<Outline> outline;
  bool visible = true;  // A hidden skeleton goes on playing.
  Rect bounds{{-3, -2}, {3, 5}};
  MaskInteraction maskInteraction = MaskInteraction::None;

 protected:
  void OnUpdate() override;

 private:
  void DrawOutline(Painter& painter);
};

}  // namespace Engine

#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"

// All enabled canvases together: what they show, and what lies under a pixel.
namespace Engine::Canvases {

// A graphic with what it inherits from the groups, masks and controls around it.
struct Shown {
  Ref<Graphic> graphic;
  Color tint;
  std::optional<Rect> clip;  // In screen pixels.
  bool takesPointer = false;

  Rect VisibleRect() const;  // Within the clip and the screen; it has no area when nothing is left.
  bool Covers(Vec2 pixel) const;
};

std::vector<Shown> BackToFront();
Ref<SceneObject> ObjectAt(Vec2 pixel);  // The top-most one that takes the pointer.

// Fits the canvases to the screen and rebuilds the layouts that changed. The frame loop calls it after the late hooks.
void Refresh();

}  // namespace Engine::Canvases

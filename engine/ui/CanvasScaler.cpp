/*
 * Compares the screen with the reference resolution to get one factor for both axes.
 */
#include "engine/ui/CanvasScaler.h"

namespace Engine {

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  if (mode == Mode::ConstantPixelSize) return 1;
  const Vec2 ratio = screenSize / referenceResolution;
  if (mode == Mode::ScaleWithScreenSize) return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);

  // A 1920 by 1080 screen fits the default reference upright at 0.56 but turned at 1.
  const Vec2 turned = Vec2{screenSize.y, screenSize.x} / referenceResolution;
  return std::max(std::min(ratio.x, ratio.y), std::min(turned.x, turned.y));
}

}  // namespace Engine

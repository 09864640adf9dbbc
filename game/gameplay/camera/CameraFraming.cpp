/*
 * Sets the camera's half height so that a minimum area fits the window.
 */
#include "game/gameplay/camera/CameraFraming.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Kettlemoor {

void CameraFraming::Fit() {
  const float aspect = Screen::Aspect();
  const Vec2 least = aspect < 1 ? Vec2{shortSide, longSide} : Vec2{longSide, shortSide};
  // At aspect 0.5, a width of 13 needs a height of 26, more than 20, so the size is 13.
  Get<Camera>()->orthographicSize = std::max(least.y, least.x / aspect) / 2;
}

}  // namespace Kettlemoor

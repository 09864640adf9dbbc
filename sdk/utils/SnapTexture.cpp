/*
 * Wakes a camera's object, renders the camera once into a texture, and only then switches the
 * object off if asked; its earlier state is not remembered.
 */
#include "sdk/utils/SnapTexture.h"

namespace Kivra::SnapTexture {

Texture CaptureScreenshot(Ref<Camera> camera, float size_x, float size_y, bool disableCam) {
  if (!camera) camera = Camera::Main();
  camera->GetObject()->SetActive(true);
  Texture texture = camera->RenderToTexture({SaturateToInt(size_x), SaturateToInt(size_y)});
  if (disableCam) camera->GetObject()->SetActive(false);
  return texture;
}

}  // namespace Kivra::SnapTexture

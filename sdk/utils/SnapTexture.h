#pragma once

#include "engine/render/Camera.h"
#include "sdk/core/Kivra.h"

namespace Kivra::SnapTexture {

// What the camera (or else the main one) sees. Its object is left inactive when `disableCam`, and active otherwise.
Texture CaptureScreenshot(Ref<Camera> camera, float size_x, float size_y, bool disableCam);

}  // namespace Kivra::SnapTexture

#pragma once

#include "engine/core/Event.h"
#include "engine/render/Texture.h"

namespace Engine {

class Painter;

// Draws frames: the main camera's world, then the overlays. A run without a window draws in software, when asked.
namespace Graphics {

// Raised over the world in each drawn frame, with the view set to screen pixels. The UI draws here.
Event<Painter&>& OnDrawOverlay();

void DrawFrame();
Texture CaptureFrame();

}  // namespace Graphics
}  // namespace Engine

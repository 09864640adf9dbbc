#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Texture.h"

namespace Engine {

struct DrawList;
class Painter;

// Draws frames: the main camera's world, then the overlays. A run without a window draws in software, when asked.
namespace Graphics {

// Raised over the world in each drawn frame, with the view set to screen pixels. The UI draws here.
Event<Painter&>& OnDrawOverlay();

void DrawFrame();  // Into the window; without one it does nothing.
Texture CaptureFrame();

// Rasterises sprites in the background, so that the frame that first shows them is not held up. A name that ends in a
// slash stands for all the sprites beneath that folder. `scale` is screen pixels for each pixel of a picture. Without a
// window it does nothing.
void Prewarm(const std::vector<std::string>& sprites, float scale);

// The window's side: what shows the frames of this run.
void SetDisplay(Action<const DrawList&> display);

}  // namespace Graphics
}  // namespace Engine

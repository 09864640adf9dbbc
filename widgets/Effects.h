#pragma once

#include "engine/ui/ParticleGraphic.h"
#include "widgets/Displays.h"

// What makes a screen festive. All of it runs in real time, and starts over whenever it is shown.
namespace Widgets {

// A glow with slowly turning rays, on its parent's centre.
Ref<SceneObject> AddRays(Element parent, float size, Color color);
// A burst from its parent's centre.
Ref<ParticleGraphic> AddConfetti(Element parent);
// Twinkles in an area around its parent's centre.
Ref<ParticleGraphic> AddSparkles(Element parent, Vec2 area);

// Makes the element spring up from nothing, and then breathe and sway.
void ShowOff(Element element);

// A dark, lit inset to show a figure in. Add the figure to the box that comes back, which clips what it holds.
Ref<SceneObject> AddStage(Element parent, float height, Color light = Theme::Sky);

}  // namespace Widgets

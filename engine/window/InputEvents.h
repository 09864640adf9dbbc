#pragma once

#include <SDL_events.h>

#include <optional>

#include "engine/input/Input.h"

namespace Engine {

// The engine's form of a window's event; none for one that is not input. `windowSize` is in the desktop's units, which
// on a dense screen are not pixels.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vec2 windowSize);

}  // namespace Engine

#include "engine/window/VideoSystem.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/platform/Storage.h"

namespace Engine {

VideoSystem::VideoSystem() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Left to itself, the library would fall back to a window that nobody can see. SDL_VIDEODRIVER overrules this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;

  const std::string reason = SDL_GetError();
  SDL_Quit();
  throw StartupError(fmt::format("There is no display to open a window on ({}).", reason));
}

VideoSystem::~VideoSystem() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
}

}  // namespace Engine

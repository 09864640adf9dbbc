/*
 * Opens the desktop window, feeds what happens to it into the engine, and gives `Graphics` the
 * display it draws to. The constructor works on a hidden window and shows it once the icon and
 * fonts have been dealt with. After that `PumpEvents` carries the traffic: input goes to `Input`,
 * focus and minimising to the runtime, and a quit event asks the run to end. Each pump finishes by
 * measuring the drawable again, so that `Screen` is current before the next frame is stepped.
 */
#include "engine/window/Window.h"

#include <fmt/core.h>

#include <glm/common.hpp>

#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Storage.h"
#include "engine/render/Graphics.h"
#include "engine/render/raster/Fonts.h"
#include "engine/render/raster/Picture.h"
#include "engine/render/raster/Sdl.h"
#include "engine/window/Display.h"
#include "engine/window/InputEvents.h"
#include "engine/window/VideoSystem.h"

namespace Engine {
namespace {

constexpr float MOST_OF_DESKTOP = 0.92f;  // Leaves room for the title bar.
constexpr float PHONE_WIDTH_INCHES = 360.0f / 160;
constexpr int ICON_SIDE = 128;

// Only shrinks, and by one factor for both sides, so the shape is kept: 1000 by 2000 on a usable
// area of 1920 by 1000 gives factors of 1.77 and 0.46, hence 460 by 920.
Vec2i FittedToDesktop(Vec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2(desktop.w, desktop.h) * MOST_OF_DESKTOP / size;
  return glm::round(size * std::min({1.0f, room.x, room.y}));
}

void SetIcon(SDL_Window* window, const Sprite& icon) {
  const Picture* picture = icon.Load();
  if (!picture) return;
  const Texture pixels = picture->Rasterize(Vec2i{ICON_SIDE}).ToTexture();
  SDL_SetWindowIcon(window, ViewAsSurface(pixels).get());
}

// An input method would swallow the game's keys, so it is on only while something else holds the keyboard.
void SyncTextInput() {
  if (Input::AreKeysMuted() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  Input::AreKeysMuted() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

// Members are destroyed in reverse order: the display goes before the window it was made for, and
// the window before the video system.
struct Window::Native {
  VideoSystem video;
  Handle<SDL_Window, SDL_DestroyWindow> window;
  std::unique_ptr<Display> display;
};

Window::Window(Runtime& runtime, const Program& program, std::optional<Vec2i> size)
    : runtime_(runtime), native_(std::make_unique<Native>()) {
  const Vec2i extent = size ? *size : FittedToDesktop(Screen{}.size);
  native_->window.reset(SDL_CreateWindow(program.name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, extent.x,
                                         extent.y,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  SDL_Window* window = native_->window.get();
  if (!window) throw StartupError(fmt::format("Cannot open a window: {}", SDL_GetError()));

  native_->display = Display::For(window);
  Guarded([&] { SetIcon(window, program.icon); });
  PerRun<Fonts>().Prewarm();
  SDL_ShowWindow(window);
  MeasureScreen();
  Graphics::SetDisplay({native_->display.get(), &Display::Show});
}

// Runs before `native_` is destroyed, so `Graphics` has let go of the display by the time it is
// gone.
Window::~Window() { Graphics::SetDisplay(nullptr); }

void Window::PumpEvents() {
  SyncTextInput();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    Vec2i windowSize;
    // Asked anew for each event, as a resize may come in the middle of a batch.
    SDL_GetWindowSize(native_->window.get(), &windowSize.x, &windowSize.y);
    if (auto input = ToInputEvent(event, windowSize)) Input::Push(std::move(*input));
    if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window.event);
    if (event.type == SDL_RENDER_DEVICE_RESET) native_->display->ForgetTextures();
    if (event.type == SDL_QUIT) Runtime::RequestQuit();
  }
  MeasureScreen();
}

void Window::OnWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Input::ReleaseAll();
      return runtime_.SetFocused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return runtime_.SetFocused(true);
    case SDL_WINDOWEVENT_MINIMIZED:
      minimized_ = true;
      // Minimising counts as losing the focus too, so held input is released before the pause.
      OnWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
      return runtime_.SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimized_ = false;
      return runtime_.SetPaused(false);
  }
}

void Window::MeasureScreen() {
  Screen& screen = Screen::Current();
  screen.size = glm::max(native_->display->PixelSize(), 1);
  // The shorter side is taken as 2.25 inches, whichever way the window lies: 1080 pixels give 480
  // dpi.
  screen.dpi = std::min(screen.size.x, screen.size.y) / PHONE_WIDTH_INCHES;
}

}  // namespace Engine

#pragma once

#include <memory>
#include <optional>

#include "engine/Runtime.h"

namespace Engine {

// The desktop window of a run: `Graphics::DrawFrame` draws into it, and it keeps `Screen` current.
class Window {
 public:
  // Without a size it is a portrait window that fits the desktop. Throws `StartupError` when there is no display.
  Window(Runtime& runtime, const Program& program, std::optional<Vec2i> size = {});
  ~Window();

  // Passes on what has happened: input, resizing, focus, minimising and closing.
  void PumpEvents();
  bool IsMinimized() const { return minimized_; }

 private:
  struct Native;

  void OnWindowEvent(int kind);
  void MeasureScreen();

  Runtime& runtime_;
  std::unique_ptr<Native> native_;
  bool minimized_ = false;
};

}  // namespace Engine

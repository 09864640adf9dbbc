#include "engine/window/RunWindowed.h"

#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/window/CommandLine.h"
#include "engine/window/VideoSystem.h"
#include "engine/window/Window.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds MINIMIZED_POLL{50};
constexpr int DEFAULT_FRAME_RATE = 60;

Clock::duration FramePeriod() {
  const int rate = Screen::Current().targetFrameRate;
  return Clock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : DEFAULT_FRAME_RATE);
}

void RunFrames(Runtime& runtime, Window& window) {
  Clock::time_point previous = Clock::now();
  Clock::time_point due = previous;
  while (!Runtime::IsQuitRequested()) {
    // The frame in which the window is minimised still runs, for the work that the pause hooks leave to it.
    const bool wasMinimized = window.IsMinimized();
    window.PumpEvents();
    if (wasMinimized && window.IsMinimized()) {
      std::this_thread::sleep_for(MINIMIZED_POLL);
      continue;
    }

    const Clock::time_point now = Clock::now();
    runtime.Step(std::chrono::duration<double>(now - previous).count());
    previous = now;
    if (!window.IsMinimized()) Graphics::DrawFrame();

    due = std::max(due + FramePeriod(), Clock::now());
    std::this_thread::sleep_until(due);
  }
}

// No everyday signal may end the process before it has saved.
void HandleSignals() {
  const auto quit = [](int) { Runtime::RequestQuit(); };
  std::signal(SIGINT, quit);
  std::signal(SIGTERM, quit);
  // The terminal was closed, unless the program was started to outlast that.
  if (std::signal(SIGHUP, quit) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
  // The log's reader or a server went away. Not SIG_IGN, which the link opener would inherit.
  std::signal(SIGPIPE, [](int) {});
}

void Run(const RunOptions& options, const Program& program) {
  HandleSignals();
  const VideoSystem video;  // First, so that without a display nothing else is opened.
  Runtime runtime(options, program);
  Window window(runtime, program, options.screenSize);
  runtime.Start();
  RunFrames(runtime, window);
}

}  // namespace

int RunWindowed(int argc, const char* const* argv, const Program& program) {
  const std::string command = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : program.name;
  try {
    const CommandLine line = CommandLine::Parse(argc, argv);
    if (!line.operands.empty()) throw UsageError("Unexpected argument " + line.operands.front());
    if (line.wantsHelp) {
      fmt::print("{} {}\nUsage: {} [options]\n{}", program.name, program.version, command, CommandLine::OPTIONS_HELP);
    } else {
      Run(line.options, program);
    }
    return 0;
  } catch (const UsageError& error) {
    fmt::print(stderr, "{}: {} (try --help)\n", command, error.what());
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", command, error.what());
    return 1;
  }
}

}  // namespace Engine

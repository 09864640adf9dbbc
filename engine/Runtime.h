#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Scenes.h"

namespace Engine {

// What a program hands to the engine.
struct Program {
  std::string name = "Untitled";
  std::string identifier = "example.untitled";
  std::string version = "1.0.0";
  int versionCode = 1;
  std::string icon;  // A sprite's name.

  // The two start-up hooks, in the order in which they run before the first scene.
  std::function<void()> earlyStartUp;
  std::function<void()> lateStartUp;
  std::vector<SceneDefinition> scenes;
};

struct RunOptions {
  std::filesystem::path dataDirectory;  // Empty for the user's data folder.
  std::optional<uint64_t> seed;
  std::optional<Vec2i> screenSize;
  // A simulated run opens no window, sound device or link, and its wall clocks start here and follow the steps.
  std::optional<DateTime> simulatedFrom;
};

// One run of the engine, from opening the data directory to the orderly shutdown. There is one at a time.
class Runtime {
 public:
  static constexpr double SIMULATED_STEP = 1.0 / 60;

  explicit Runtime(const RunOptions& options, Program program = {});  // Throws `StartupError`.
  Runtime(const Runtime&) = delete;
  ~Runtime();

  // Runs the start-up hooks and loads the first scene.
  void Start();

  // One frame, without drawing. docs/architecture.md lists its phases.
  void Step(double realSeconds = SIMULATED_STEP);

  void SetFocused(bool focused);
  void SetPaused(bool paused);

  static void RequestQuit();
  static bool IsQuitRequested();
  static bool IsShuttingDown();
  static bool IsSimulated();

 private:
  void RunFixedSteps();

  Program program_;
  double fixedStepDebt_ = 0;
  bool focused_ = true;
  bool paused_ = false;
};

}  // namespace Engine

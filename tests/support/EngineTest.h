#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/scene/Template.h"

namespace Engine {

// A simulated run of the real engine in a fresh data directory. An engine fault that the test did not take fails it.
// The log is heard even while the program has it switched off. Set TEST_LOG in the environment to see it.
class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(Program program = {});
  ~EngineTest() override;

  void Step(int frames = 1);
  void RunFor(double realSeconds);
  // Steps until the condition holds; false when the simulated time ran out first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double realSeconds = 10);
  // The same against the machine's clock, for sockets and threads; the simulated clocks stand still meanwhile.
  [[nodiscard]] bool AwaitOutside(const std::function<bool()>& condition, double seconds = 20);

  // An orderly quit, and a new run on the same data directory that has not been started yet.
  void Restart();

  // A component on a new object. `author` sets its fields before it wakes.
  template <class T>
  static Ref<T> Spawn(const std::function<void(T&)>& author = {}) {
    Ref<T> component;
    Assemble([&] {
      component = SceneObject::Create("Test")->Add<T>();
      if (author) author(*component);
    });
    return component;
  }

  // Log lines that contain the text, mark-up included.
  int Logged(std::string_view text, std::optional<Log::Severity> severity = {}) const;
  void ClearLog();
  std::vector<std::string> TakeFaults();

  RunOptions options;
  Program program;
  std::optional<Runtime> runtime;

 private:
  struct Line {
    Log::Severity severity;
    std::string text;
  };

  mutable std::mutex logMutex_;
  std::vector<Line> log_;
  std::vector<std::string> faults_;
};

}  // namespace Engine

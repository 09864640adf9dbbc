#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "playtest/Sight.h"

namespace Playtest {

// Something that the player set out to do, or expected to see, did not come about.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int FramesIn(double seconds);

// Plays a simulated run as a person would: by looking at the screen and through input events alone. What it cannot do
// throws `Failure`. In an `EngineTest`: `Playtest::Player player{runtime};`.
class Player {
 public:
  explicit Player(std::optional<Runtime>& runtime, uint64_t seed = 1) : runtime_(runtime), random_(seed) {}

  void Step(int frames = 1);
  void Wait(double seconds);
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds);

  bool Sees(std::string_view partOfText) const;
  bool CanTap(std::string_view nameOrText) const;
  void WaitForText(std::string_view partOfText, double seconds = 10);
  std::string DescribeScreen() const;
  void Screenshot(const std::filesystem::path& file) const;

  // Waits briefly for the element to appear and come to rest, and scrolls to it if need be.
  void Tap(std::string_view nameOrText);
  void TapAt(Vec2 pixel);
  void Drag(std::string_view nameOrText, Vec2 pixels, double seconds = 0.3);
  void DragFrom(Vec2 pixel, Vec2 pixels, double seconds = 0.3);
  void Press(Key key) { Hold(key, Runtime::SIMULATED_STEP); }
  void Hold(Key key, double seconds);
  void Type(std::string text);
  void SetFocused(bool focused);  // As when another window comes to the front, or goes again.
  void Minimize();                // Until the focus is back.

  // These steer the object tagged "Player" with the on-screen stick, the element "Joystick".
  void WalkTo(std::string_view name);  // The nearest active object of that name.
  void WalkTo(Ref<SceneObject> target);
  void WalkTo(Vec2 point);
  // Also ends once `done`, asked in each frame, says so. Not arriving is no failure: it returns the way that is left.
  Vec2 WalkUntil(const std::function<Vec2()>& goal, const std::function<bool()>& done);
  void Steer(Vec2 direction, double seconds);

  void Monkey(double seconds);  // Random walking, keys and taps.

  std::function<void()> runFrame = [this] { runtime_->Step(); };  // Replaceable, to draw or time the frames.

 private:
  Vec2 Reach(std::string_view nameOrText);
  void Follow(const std::function<Vec2()>& goal);
  void ActAtRandom();

  std::optional<Runtime>& runtime_;
  std::mt19937_64 random_;  // Its own, so that the game draws the same numbers with or without it.
};

}  // namespace Playtest

#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/window/VideoSystem.h"
#include "engine/window/Window.h"
#include "game/Game.h"
#include "playtest/Player.h"

namespace Bench {

using namespace Kettlemoor;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start);

// A run of the real game whose frames are timed. It is ready once the player has the stick.
class Session {
 public:
  enum class Mode { Simulated, Drawn };  // A drawn run has the real window, clocks and sound, at 60 frames a second.

  Session(const std::filesystem::path& dataDirectory, Mode mode);

  // Saves a record with everything unlocked and the top base full, for later sessions on this directory.
  static void WriteFullSave(const std::filesystem::path& dataDirectory);

  void KeepBasesFull();  // From now on, whatever is stolen or sold.
  void ChangeRoom();

  void Frame(const Action<>& input = nullptr);  // The time that `input` takes counts as the frame's.
  void Wait(double seconds) { player_.Wait(seconds); }
  void VisitBases(double seconds);  // Walks into one after another, for at least so long.

  double GameSeconds() const { return gameSeconds_; }
  // Milliseconds of work, without the pause between frames, for each frame that runs during `play`.
  std::vector<double> TimeFrames(const std::function<void()>& play);

 private:
  static void FillBases();

  std::optional<VideoSystem> video_;
  std::optional<Runtime> runtime_;
  std::optional<Window> window_;
  Playtest::Player player_{runtime_};
  Clock::time_point previousFrame_;
  std::optional<std::vector<double>> frameTimes_;
  std::optional<double> nextRefill_;
  double gameSeconds_ = 0;
  size_t visits_ = 0;
};

}  // namespace Bench

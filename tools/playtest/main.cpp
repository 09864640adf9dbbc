/*
 * Runs one play script against a simulated game and reports the outcome as an exit status: 0 if it
 * went through, 1 for a failure or a fault, 2 for wrong usage. Play sets up the game, then the
 * player on its runtime, then the script with its commands, each referring to the ones before. The
 * script may restart the game midway while the player stays the same.
 */
#include <fmt/core.h>

#include <fstream>

#include "engine/core/Fault.h"
#include "engine/platform/Screen.h"
#include "engine/window/CommandLine.h"
#include "game/Program.h"
#include "playtest/GameCommands.h"
#include "playtest/TemporaryDirectory.h"
#include "playtest/monkey/MonkeyCommands.h"
#include "playtest/newcomer/NewcomerCommands.h"

namespace Playtest {
namespace {

// A simulated run of the game that can be quit and started again on the same data.
class Game {
 public:
  explicit Game(RunOptions options) : options_(std::move(options)) {
    // The path is stored in the options, so a restart finds the same data.
    if (options_.dataDirectory.empty()) options_.dataDirectory = temporary_.emplace().Path();
    options_.simulatedFrom = DateTime::From(2026, 3, 2, 12);
    Start();
  }

  // The clock and the screen size are carried over, and must be read while the old run still
  // exists. That run is then ended before the new program is made and opens the same directory.
  void Restart() {
    options_.simulatedFrom = DateTime::UtcNow();
    options_.screenSize = Screen::Current().size;
    runtime_.reset();
    Start();
  }

  // Hands out the optional and not the Runtime in it, so that the player's reference stays good
  // when Restart replaces the content.
  std::optional<Runtime>& GetRuntime() { return runtime_; }

 private:
  void Start() { runtime_.emplace(options_, Kettlemoor::MakeProgram()).Start(); }

  RunOptions options_;
  std::optional<TemporaryDirectory> temporary_;
  // Declared after the temporary directory and therefore destroyed before it, so the directory
  // outlasts the run that uses it.
  std::optional<Runtime> runtime_;
};

void Play(const std::string& path, RunOptions options) {
  std::ifstream lines(path);
  // A directory can open as a stream on some platforms, hence the separate test.
  if (!lines || std::filesystem::is_directory(path)) throw UsageError("Cannot read " + path);
  options.seed = options.seed.value_or(1);

  Game game(options);
  // RunLine notices only faults raised during a line, so those from the start are checked here.
  if (FaultCount() > 0) throw Failure(path + ": The engine reported a fault at the start");
  Player player(game.GetRuntime(), *options.seed);
  Script script(player);
  script.Define("restart", [&](Arguments) { game.Restart(); });
  DefineGameCommands(script, player);
  DefineNewcomerCommands(script, player, *options.seed);
  DefineMonkeyCommands(script, player, *options.seed, [&] { game.Restart(); });
  try {
    script.Run(lines, path);
  } catch (const Failure&) {
    // The runtime is empty if a restart threw while building it, and then there is no screen to
    // describe.
    if (game.GetRuntime()) fmt::print(stderr, "{}", player.DescribeScreen());
    throw;
  }
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) {
  using namespace Playtest;
  try {
    const CommandLine line = CommandLine::Parse(argc, argv);
    if (line.wantsHelp) {
      fmt::print("Usage: playtest [options] SCRIPT\n{}", CommandLine::OPTIONS_HELP);
      return 0;
    }
    if (line.operands.size() != 1) throw UsageError("Give one script");
    Play(line.operands.front(), line.options);
    // Play has destroyed the game by now, so this also catches faults raised while it shut down.
    if (FaultCount() > 0) throw Failure(line.operands.front() + ": The engine reported a fault at the quit");
    return 0;
  } catch (const UsageError& error) {
    fmt::print(stderr, "playtest: {} (try --help)\n", error.what());
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

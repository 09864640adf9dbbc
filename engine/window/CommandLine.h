#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Runtime.h"

namespace Engine {

// What is wrong with the arguments, in one line.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The options that every program over the engine takes, as `--name value` or `--name=value`.
struct CommandLine {
  static constexpr std::string_view OPTIONS_HELP =
      "  --size WxH      size of the screen, such as 540x960\n"
      "  --data-dir DIR  where saves and settings are kept\n"
      "  --seed N        seed of the random numbers\n"
      "  --help          show this text\n";

  static CommandLine Parse(int argc, const char* const* argv);  // Throws `UsageError`.

  RunOptions options;
  std::vector<std::string> operands;  // The arguments that are not options.
  bool wantsHelp = false;
};

}  // namespace Engine

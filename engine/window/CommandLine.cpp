/*
 * Sorts the arguments into engine options and operands, in one pass from left to right. Bad values
 * and unknown options end it with a `UsageError`; `--help` only sets a flag, so later arguments
 * are still checked.
 */
#include "engine/window/CommandLine.h"

#include <fmt/core.h>

#include "engine/core/Text.h"

namespace Engine {
namespace {

constexpr int LARGEST_SIDE = 8192;

Vec2i ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  // Without an "x" the height becomes 0, which the range check turns down: "540" fails, "540x960"
  // passes.
  const Vec2i size{ParseNumber<int>(text.substr(0, cross)).value_or(0),
                   cross == text.npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0)};
  if (std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= LARGEST_SIDE) return size;
  throw UsageError(fmt::format("--size takes WIDTHxHEIGHT, each from 1 to {}, not \"{}\"", LARGEST_SIDE, text));
}

uint64_t ParseSeed(std::string_view text) {
  if (const auto seed = ParseNumber<uint64_t>(text)) return *seed;
  throw UsageError(fmt::format("--seed takes a whole number from 0 up, not \"{}\"", text));
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const std::string_view name = argument.substr(0, argument.find('='));
    const auto takeValue = [&] {
      // Takes what follows the "=", or else the next argument, moving `i` on so that the loop does
      // not read it again. "--size=" and a final "--size" both come out empty and throw.
      const std::string_view value = name != argument ? argument.substr(name.size() + 1) : ++i < argc ? argv[i] : "";
      if (value.empty()) throw UsageError(fmt::format("{} needs a value", name));
      return value;
    };

    if (argument == "--help" || argument == "-h") {
      line.wantsHelp = true;
    } else if (name == "--size") {
      line.options.screenSize = ParseSize(takeValue());
    } else if (name == "--data-dir") {
      line.options.dataDirectory = takeValue();
    } else if (name == "--seed") {
      // A lone "-" is not an option and falls through to the operands.
      line.options.seed = ParseSeed(takeValue());
    } else if (argument.starts_with('-') && argument != "-") {
      throw UsageError(fmt::format("Unknown option {}", name));
    } else {
      line.operands.emplace_back(argument);
    }
  }
  return line;
}

}  // namespace Engine

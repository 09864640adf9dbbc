/*
 * Passes log lines to a sink, or to standard error if there is none. `Write` is the one gate:
 * while the switch is off it lets a line through only if it is a fault, the switch is ignored, or
 * the calling thread is inside an `Audible` scope. The output is shared by the whole process, and
 * turning the switch off arranges for the end of the run to turn it on again.
 */
#include "engine/platform/Log.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Alert.h"

namespace Engine::Log {
namespace {

// Not per run: lines are also written before a run begins and while it ends.
struct Output {
  // Recursive, so that a sink may itself log on the same thread without blocking forever.
  std::recursive_mutex mutex;
  Action<Severity, std::string_view> sink;
  std::atomic<bool> enabled = true;
  std::atomic<bool> ignoresSwitch = false;
};

// A count rather than a flag, so that scopes can nest; kept per thread, so that one thread's scope
// does not let the lines of others through.
thread_local int audibleScopes = 0;

Output& TheOutput() {
  static Output output;
  return output;
}

std::string TerminalColor(std::string_view name) {
  const std::optional<Color> color = Color::Parse(name);
  // An unknown colour name adds nothing, and its tag is still removed.
  if (!color) return "";
  return fmt::format("\x1b[38;2;{};{};{}m", RoundToInt(color->r * 255), RoundToInt(color->g * 255),
                     RoundToInt(color->b * 255));
}

std::string ReplaceMarkup(std::string_view message, bool withColors) {
  constexpr std::string_view OPEN = "<color=", CLOSE = "</color>";
  std::string text;
  while (!message.empty()) {
    const bool opens = message.starts_with(OPEN);
    // A tag without a closing ">" counts as ordinary text and is copied one character at a time.
    // "<color=red>Hi</color>!" becomes "Hi!" without colours.
    const size_t end = opens || message.starts_with(CLOSE) ? message.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
      text += message.front();
      message.remove_prefix(1);
      continue;
    }
    if (withColors) text += opens ? TerminalColor(message.substr(OPEN.size(), end - OPEN.size())) : "\x1b[0m";
    message.remove_prefix(end + 1);
  }
  return text;
}

void Print(Severity severity, std::string_view message) {
  // Indexed by `Severity`, so the order must match the enum.
  constexpr std::string_view PREFIXES[] = {"", "warning: ", "error: ", "fault: "};
  const bool isTerminal = isatty(STDERR_FILENO);
  // The last reset ends a colour that the message left open.
  const std::string line = fmt::format("{}{}{}\n", PREFIXES[static_cast<int>(severity)],
                                       ReplaceMarkup(message, isTerminal), isTerminal ? "\x1b[0m" : "");
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Write(Severity severity, std::string_view message) {
  Output& output = TheOutput();
  // Tested before locking, so dropped lines never wait for a slow sink.
  if (severity != Severity::Fault && !output.enabled && !output.ignoresSwitch && audibleScopes == 0) return;
  const std::lock_guard lock(output.mutex);
  if (output.sink) {
    output.sink(severity, message);
  } else {
    Print(severity, message);
  }
}

Audible::Audible() { ++audibleScopes; }
Audible::~Audible() { --audibleScopes; }

void Alert(std::string_view message) {
  const Audible audible;
  Error(message);
}

bool IsEnabled() { return TheOutput().enabled; }

void SetEnabled(bool enabled) {
  const bool wasEnabled = TheOutput().enabled.exchange(enabled);
  // Registered only on a change from on to off, not when the switch was off already.
  if (wasEnabled && !enabled) AtRunEnd([] { TheOutput().enabled = true; });
}

void IgnoreSwitch(bool ignore) { TheOutput().ignoresSwitch = ignore; }

void SetSink(Action<Severity, std::string_view> sink) {
  // The lock keeps the sink from being replaced while another thread is writing through it.
  const std::lock_guard lock(TheOutput().mutex);
  TheOutput().sink = std::move(sink);
}

std::string StripMarkup(std::string_view message) { return ReplaceMarkup(message, false); }

}  // namespace Engine::Log

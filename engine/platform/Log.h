#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/core/Action.h"

// The platform's log, usable from any thread. <color> mark-up shows as colour on a terminal and is stripped elsewhere.
namespace Engine::Log {

enum class Severity { Info, Warning, Error, Fault };

void Write(Severity severity, std::string_view message);

inline void Info(std::string_view message) { Write(Severity::Info, message); }
inline void Warning(std::string_view message) { Write(Severity::Warning, message); }
inline void Error(std::string_view message) { Write(Severity::Error, message); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
  Error(fmt::format(format, first, rest...));
}

// While off, only faults are written. Each run starts with it on.
bool IsEnabled();
void SetEnabled(bool enabled);
// Has every line written whatever the switch says, also in later runs. For tests and tools.
void IgnoreSwitch(bool ignore);

// Sends the lines, mark-up included, somewhere other than standard error; an empty sink restores that.
void SetSink(Action<Severity, std::string_view> sink);

std::string StripMarkup(std::string_view message);

}  // namespace Engine::Log

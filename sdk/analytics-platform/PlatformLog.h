#pragma once

#include <string>
#include <string_view>

#include "sdk/analytics-platform/AnalyticsPlatform.h"
#include "sdk/core/KivraLogger.h"

// Formatted lines on the package's log channel.
namespace Kivra::AnalyticsPlatform::PlatformLog {

inline constexpr char MASK[] = "***";

template <class... Args>
void Debug(fmt::format_string<const Args&...> format, const Args&... args) {
  KivraLogger::LogDebug(fmt::format(format, args...), ANALYTICS_CHANNEL);
}
template <class... Args>
void Info(fmt::format_string<const Args&...> format, const Args&... args) {
  KivraLogger::LogInfo(fmt::format(format, args...), ANALYTICS_CHANNEL);
}
template <class... Args>
void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
  KivraLogger::LogWarning(fmt::format(format, args...), ANALYTICS_CHANNEL);
}
template <class... Args>
void Error(fmt::format_string<const Args&...> format, const Args&... args) {
  KivraLogger::LogError(fmt::format(format, args...), ANALYTICS_CHANNEL);
}

// Valid JSON with the values of its tokens and keys masked, fit for a log line.
std::string WithoutSecrets(std::string_view json);

}  // namespace Kivra::AnalyticsPlatform::PlatformLog

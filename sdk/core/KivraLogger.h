#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Text.h"
#include "engine/platform/Log.h"
#include "sdk/core/Kivra.h"

namespace Kivra::Logger {

enum class LogLevel { None, Debug, Info, Warning, Error };
BOOST_DESCRIBE_ENUM(LogLevel, None, Debug, Info, Warning, Error)

// Any value, as the text that a log line shows for it.
struct LogText {
  template <class T>
  LogText(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      text = value;
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      text = std::to_string(value);
    } else {
      text = ToText(value);
    }
  }

  std::string text;
};
using LogTexts = std::initializer_list<LogText>;

// The SDK's diagnostic lines. Nothing is filtered.
namespace KivraLogger {

// "[channel] [Level] message"
void LogDebug(std::string_view message, std::string_view channel = "default");
void LogInfo(std::string_view message, std::string_view channel = "default");
void LogWarning(std::string_view message, std::string_view channel = "default");
void LogError(std::string_view message, std::string_view channel = "default");

void Log(const LogText& message);
void Log(Engine::Log::Severity severity, const LogText& message);

// The items joined by blanks: always a plain line, without channel or level.
void Log(LogTexts objects);
inline void LogDebug(LogTexts objects) { Log(objects); }
inline void LogInfo(LogTexts objects) { Log(objects); }
inline void LogWarning(LogTexts objects) { Log(objects); }
inline void LogError(LogTexts objects) { Log(objects); }

// Plain lines too. A message follows "Kivra: ", and items follow the colour's text.
void LogColor(Color color, std::string_view message);
void LogColor(std::string_view color, std::string_view message);
void LogColor(Color color, LogTexts objects);
void LogColor(std::string_view color, LogTexts objects);

}  // namespace KivraLogger
}  // namespace Kivra::Logger

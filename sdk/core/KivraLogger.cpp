/*
 * Builds the text of the SDK's log lines and hands it to the engine's log. Messages with a channel
 * pass through `FormatMessage`, while lists of items pass through `Joined` and carry no level in
 * their text.
 */
#include "sdk/core/KivraLogger.h"

namespace Kivra::Logger::KivraLogger {
namespace {

std::string FormatMessage(std::string_view channel, LogLevel level, std::string_view message) {
  return fmt::format("[{}] [{}] {}", channel, ToText(level), message);
}

std::string Joined(LogTexts objects) {
  std::string line;
  // Compares addresses, not texts, so only the first item lacks a blank before it: "a", "a" gives
  // "a a".
  for (const LogText& each : objects) line += (&each == objects.begin() ? "" : " ") + each.text;
  return line;
}

}  // namespace

void LogDebug(std::string_view message, std::string_view channel) {
  // Sent with the engine's info severity; only the level in the text sets it apart from `LogInfo`.
  Engine::Log::Info(FormatMessage(channel, LogLevel::Debug, message));
}

void LogInfo(std::string_view message, std::string_view channel) {
  Engine::Log::Info(FormatMessage(channel, LogLevel::Info, message));
}

void LogWarning(std::string_view message, std::string_view channel) {
  Engine::Log::Warning(FormatMessage(channel, LogLevel::Warning, message));
}

void LogError(std::string_view message, std::string_view channel) {
  Engine::Log::Error(FormatMessage(channel, LogLevel::Error, message));
}

void Log(const LogText& message) { Engine::Log::Info(message.text); }

void Log(Engine::Log::Severity severity, const LogText& message) { Engine::Log::Write(severity, message.text); }

void Log(LogTexts objects) { Engine::Log::Info(Joined(objects)); }

void LogColor(Color, std::string_view message) { LogColor("", message); }

// Drops the colour, whereas the forms that take a list print it.
void LogColor(std::string_view, std::string_view message) { Engine::Log::Info("Kivra: {}", message); }

void LogColor(Color color, LogTexts objects) {
  // Opaque red becomes "RGBA(1.000, 0.000, 0.000, 1.000)".
  LogColor(fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a), objects);
}

void LogColor(std::string_view color, LogTexts objects) { Engine::Log::Info("{} {}", color, Joined(objects)); }

}  // namespace Kivra::Logger::KivraLogger

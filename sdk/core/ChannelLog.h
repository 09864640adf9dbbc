#pragma once

#include "engine/core/Text.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra::Logger {

// Writes formatted lines on one channel. Values read as they do elsewhere in the log: "True", "admob", "0.5".
struct ChannelLog {
  const char* channel;

  template <class... Args>
  void Debug(std::string_view format, const Args&... args) const {
    KivraLogger::LogDebug(Fill(format, {args...}), channel);
  }
  template <class... Args>
  void Info(std::string_view format, const Args&... args) const {
    KivraLogger::LogInfo(Fill(format, {args...}), channel);
  }
  template <class... Args>
  void Warning(std::string_view format, const Args&... args) const {
    KivraLogger::LogWarning(Fill(format, {args...}), channel);
  }
  template <class... Args>
  void Error(std::string_view format, const Args&... args) const {
    KivraLogger::LogError(Fill(format, {args...}), channel);
  }

  static std::string Fill(std::string_view format, LogTexts values);
};

}  // namespace Kivra::Logger

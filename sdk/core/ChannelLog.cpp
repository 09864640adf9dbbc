/*
 * Fills a runtime format with values already turned into text, so a numeric spec such as {:.2f}
 * makes vformat throw.
 */
#include "sdk/core/ChannelLog.h"

#include <fmt/args.h>

namespace Kivra::Logger {

std::string ChannelLog::Fill(std::string_view format, LogTexts values) {
  fmt::dynamic_format_arg_store<fmt::format_context> texts;
  for (const LogText& value : values) texts.push_back(std::string_view(value.text));
  return fmt::vformat(format, texts);
}

}  // namespace Kivra::Logger

/*
 * Reads a colour from text: a leading '#' sends the rest to the hex reader, and other text is
 * looked up by name without regard to case.
 */
#include "engine/core/Color.h"

#include <charconv>

#include "engine/core/Text.h"

namespace Engine {
namespace {

// Names must be in lower case here, since Parse lowers the text before it compares.
constexpr std::pair<std::string_view, Color> NAMED[] = {
    {"black", Colors::Black},         {"blue", Colors::Blue},           {"brown", Color::Rgb(0xa52a2a)},
    {"cyan", Colors::Cyan},           {"gray", Colors::Gray},           {"green", Colors::Green},
    {"grey", Colors::Gray},           {"lime", Colors::Green},          {"magenta", Colors::Magenta},
    {"orange", Color::Rgb(0xffa500)}, {"purple", Color::Rgb(0xa020f0)}, {"red", Colors::Red},
    {"white", Colors::White},         {"yellow", Colors::Yellow}};

std::optional<Color> ParseHex(std::string_view digits) {
  std::string full;
  // Up to four digits are doubled, so "f80" becomes "ff8800" and then gains an opaque "ff";
  // lengths other than 3, 4, 6 and 8 fail the size check below.
  for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
  if (full.size() == 6) full += "ff";

  uint32_t rgba = 0;
  const char* end = full.data() + full.size();
  if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Color::Rgb(rgba >> 8, (rgba & 255) / 255.0f);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  const std::string wanted = ToLower(text);
  for (const auto& [name, color] : NAMED) {
    if (name == wanted) return color;
  }
  return std::nullopt;
}

}  // namespace Engine

#pragma once

#include <fmt/core.h>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Math.h"

// The text forms of values. None depends on the locale.
namespace Engine {

std::string ToText(bool value);    // "True" or "False"
std::string ToText(float value);   // The shortest text that reads back as the same float: "0.1", "5".
std::string ToText(double value);  // The same for a double.
std::string ToText(Vec2 value);    // "(1.00, 2.50)"

// A fixed number of decimals, with halves rounded away from zero.
std::string Fixed(float value, int decimals);
std::string Fixed(double value, int decimals);
std::string Padded(int64_t value, int digits);  // Padded(7, 2) is "07".

// The member's name, or its number when it has none. The enum needs a BOOST_DESCRIBE_ENUM.
template <class E>
  requires std::is_enum_v<E>
std::string ToText(E value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  return name ? name : std::to_string(static_cast<int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(const std::string& name) {
  E value{};
  return boost::describe::enum_from_string(name.c_str(), value) ? std::optional(value) : std::nullopt;
}

// None unless the whole text is a number that fits.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// "PoolServer"; the built-in types read "Int32", "Int64", "Single", "Double", "Boolean" and "String".
std::string TypeName(const std::type_info& type);
std::string FullTypeName(const std::type_info& type);  // "Kivra.Data.DataMonitorInfo"

std::string_view Trimmed(std::string_view text);
std::string ToLower(std::string_view text);  // ASCII letters only.
std::string ToUpper(std::string_view text);

// UTF-8. Each invalid byte counts as one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::string FirstCharacters(std::string_view text, size_t count);

}  // namespace Engine

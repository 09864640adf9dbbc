/*
 * Writes numbers, type names and UTF-8 as text. Numbers start from their shortest exact digits:
 * Shortest picks the notation, while RoundedDecimal rounds those digits as a string. Type names
 * are demangled and rewritten with dots, and TypeName then keeps the last part. Decoding takes one
 * character at a time, and FirstCharacters uses the same step to find a cut that splits no valid
 * character.
 */
#include "engine/core/Text.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/core/Handle.h"

namespace Engine {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;

template <class T>
std::string ShortestDigits(T value, std::chars_format format) {
  char text[400];  // The longest double without an exponent has 327 characters.
  return {text, std::to_chars(text, std::end(text), value, format).ptr};
}

template <class T>
std::string Shortest(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero reads "0" too. Without this line, zero would fall below 1e-4 and come out in
  // scientific form.
  if (value == 0) return "0";
  // 0.0001 stays plain, while 0.00005 becomes "5E-05" and 1e15 becomes "1E+15".
  const bool plain = std::abs(value) >= T(1e-4) && std::abs(value) < T(1e15);
  return ToUpper(ShortestDigits(value, plain ? std::chars_format::fixed : std::chars_format::scientific));
}

// Carries over trailing nines: "199" becomes "200", and "999" grows by a digit to "1000".
void Increment(std::string& digits) {
  auto digit = digits.rbegin();
  for (; digit != digits.rend() && *digit == '9'; ++digit) *digit = '0';
  if (digit == digits.rend()) {
    digits.insert(0, "1");
  } else {
    ++*digit;
  }
}

// Rounds the decimal that the value stands for, so that 1.15f is a half although its binary form lies just below one.
template <class T>
std::string RoundedDecimal(T value, size_t decimals) {
  if (!std::isfinite(value)) return Shortest(value);

  std::string digits = ShortestDigits(std::abs(value), std::chars_format::fixed);
  // A whole number has no point; the position is then the end, and the erase removes nothing.
  const size_t point = std::min(digits.find('.'), digits.size());
  digits.erase(point, 1);
  // Keeps one digit more than wanted, which alone decides the rounding. 1.15 with one decimal
  // gives "115"; the 5 is dropped and "11" goes up to "12", hence "1.2".
  digits.resize(point + decimals + 1, '0');
  const bool roundsUp = digits.back() >= '5';
  digits.pop_back();
  if (roundsUp) Increment(digits);

  // A value that rounds to zero loses its sign: -0.001 with two decimals is "0.00".
  const bool isNegative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
  // Counted from the end, since Increment may have added a digit in front: 9.99 with one decimal
  // goes from "99" to "100", hence "10.0".
  if (decimals > 0) digits.insert(digits.size() - decimals, ".");
  return isNegative ? "-" + digits : digits;
}

std::string QualifiedName(const std::type_info& type) {
  // int64_t can be long, which is a distinct type from long long even at the same size, so both
  // are listed.
  const std::pair<const std::type_info&, const char*> builtIn[] = {
      {typeid(int32_t), "Int32"}, {typeid(int64_t), "Int64"}, {typeid(long long), "Int64"},   {typeid(float), "Single"},
      {typeid(double), "Double"}, {typeid(bool), "Boolean"},  {typeid(std::string), "String"}};
  for (const auto& [known, name] : builtIn) {
    if (type == known) return name;
  }
  // The demangler allocates with malloc, hence std::free. It returns null on failure, and the raw
  // name then stands in.
  const Handle<char, std::free> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
  return name ? name.get() : type.name();
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so replacements are not searched again.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return shifted;
}

// The range left out holds the UTF-16 surrogates, which are not characters.
bool IsScalar(char32_t code) { return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff); }

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // Until the whole sequence proves valid, only the lead byte is gone, so decoding picks up at the
  // very next byte. The bytes e2 82 41 give two replacements and then "A".
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const size_t following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
  if (lead < 0xc0 || lead >= 0xf8 || text.size() < following) return REPLACEMENT;
  // The mask keeps the lead's payload bits: 0x1f, 0x0f or 0x07 for one, two or three following
  // bytes.
  char32_t code = lead & (0x3f >> following);
  for (const char next : text.substr(0, following)) {
    if ((next & 0xc0) != 0x80) return REPLACEMENT;
    code = code << 6 | (next & 0x3f);
  }
  constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms as well: c0 80 decodes to 0, which is below the 0x80 that two bytes
  // must reach.
  if (code < SMALLEST[following] || !IsScalar(code)) return REPLACEMENT;
  text.remove_prefix(following);
  return code;
}

}  // namespace

std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(float value) { return Shortest(value); }
std::string ToText(double value) { return Shortest(value); }
std::string ToText(Vec2 value) { return fmt::format("({}, {})", Fixed(value.x, 2), Fixed(value.y, 2)); }

std::string Fixed(float value, int decimals) { return RoundedDecimal(value, std::max(decimals, 0)); }
std::string Fixed(double value, int decimals) { return RoundedDecimal(value, std::max(decimals, 0)); }

std::string Padded(int64_t value, int digits) {
  // The width includes the minus sign, so Padded(-7, 2) needs three places for "-07".
  return fmt::format("{:0{}}", value, std::max(digits, 1) + (value < 0 ? 1 : 0));
}

std::string TypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Dots inside template arguments do not count: "A.B<C.D>" gives "B<C.D>". Without a bracket the
  // search covers the whole name.
  const size_t dot = name.rfind('.', name.find('<'));
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::string FullTypeName(const std::type_info& type) {
  return Replaced(Replaced(QualifiedName(type), "(anonymous namespace)::", ""), "::", ".");
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view SPACE = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(SPACE);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned char LEAD[] = {0, 0xc0, 0xe0, 0xf0};
  std::string bytes;
  for (char32_t code : text) {
    if (!IsScalar(code)) code = REPLACEMENT;
    // U+20AC has two following bytes and becomes e2 82 ac.
    int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    bytes += static_cast<char>(LEAD[following] | code >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3f));
  }
  return bytes;
}

std::string FirstCharacters(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  // Invalid bytes within the cut are copied unchanged.
  return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace Engine

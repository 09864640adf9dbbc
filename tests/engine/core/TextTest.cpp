/*
 * Pins down the exact text produced for numbers and type names, and how UTF-8 and colours are
 * converted. Each test feeds literal inputs to stateless calls, so order does not matter.
 */
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include "engine/core/Color.h"

namespace Engine {
namespace {

struct Hidden {};

TEST(TextTest, NumbersReadAsPeopleExpect) {
  // Halves round away from zero, as 2.5 to 3 and -0.125 to -0.13. The float 1.15f lies just below
  // 1.15 but still gives 1.2, so rounding follows the decimal reading. A result of zero loses its
  // minus sign.
  const std::pair<std::string, const char*> cases[] = {
      {ToText(0.1f), "0.1"},         {ToText(5.0f), "5"},       {ToText(25e6f), "25000000"},
      {ToText(1e20), "1E+20"},       {ToText(-0.0f), "0"},      {ToText(Vec2{1, 2.5f}), "(1.00, 2.50)"},
      {Fixed(2.5f, 0), "3"},         {Fixed(1.15f, 1), "1.2"},  {Fixed(-0.125, 2), "-0.13"},
      {Fixed(999.96f, 1), "1000.0"}, {Fixed(-0.04f, 1), "0.0"}, {Fixed(7.0f, 2), "7.00"},
      {Fixed(NAN, 1), "NaN"},        {Padded(7, 2), "07"},      {Padded(-7, 2), "-07"},
      {Padded(123, 2), "123"}};
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(TextTest, TypeNamesAreDotted) {
  EXPECT_EQ(TypeName(typeid(Hidden)), "Hidden");
  EXPECT_EQ(FullTypeName(typeid(Hidden)), "Engine.Hidden");
  EXPECT_EQ(TypeName(typeid(std::string)), "String");
}

TEST(TextTest, Utf8RoundTripsAndEachBadByteIsReplaced) {
  EXPECT_EQ(DecodeUtf8("aéệ🏆"), U"aéệ🏆");
  EXPECT_EQ(EncodeUtf8(U"aéệ🏆"), "aéệ🏆");
  EXPECT_EQ(FirstCharacters("é🏆x", 2), "é🏆");
  // A stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF and a
  // truncated sequence: three bad bytes give three replacement characters, not one.
  for (const std::string_view bad : {"\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf0\x9f\x8f"}) {
    EXPECT_EQ(DecodeUtf8(bad), std::u32string(bad.size(), U'\uFFFD'));
  }
}

TEST(TextTest, ColoursParseInEveryForm) {
  for (const char* red : {"#f00", "#F00F", "#ff0000", "#ff0000ff", "Red"}) EXPECT_EQ(Color::Parse(red), Colors::Red);
  EXPECT_EQ(Color::Parse("#12345600"), Color::Rgb(0x123456, 0));
  // "#-12345" has the right length, but a sign is not a hex digit.
  for (const char* bad : {"", "#", "#12345", "#ggg", "#-12345", "reddish"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

}  // namespace
}  // namespace Engine

/*
 * Turns numbers and durations into short texts for display. Clock formats are cut from the seconds
 * directly, while the spelled-out ones first split them into a `Duration`, whose fields the caller
 * adjusts before `Spell` joins them.
 */
#include "sdk/utils/AbbrevationUtility.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/Text.h"
#include "engine/platform/DateTime.h"

namespace Kivra::AbbrevationUtility {
namespace {

// Largest first, because the first threshold that fits is taken.
constexpr std::pair<int, char> abbrevations[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
constexpr int HOUR = 3600;

std::string MinutesAndSeconds(double time) {
  return Padded(FloorToInt(time / 60), 2) + ":" + Padded(FloorToInt(std::fmod(time, 60)), 2);
}

struct Duration {
  explicit Duration(float time) {
    // Rounding to milliseconds comes before the cut to whole seconds, so 59.9996 counts as 60 but
    // 59.4 as 59.
    const int whole = SaturateToInt(std::round(time * 1000.0) / 1000);
    days = whole / (24 * HOUR);
    hours = whole / HOUR % 24;
    minutes = whole / 60 % 60;
    seconds = whole % 60;
  }

  int days, hours, minutes, seconds;
};

std::string Spell(int weeks, const Duration& rest, bool lowercase) {
  const std::pair<int, const char*> parts[] = {
      {weeks, "w "}, {rest.days, "d "}, {rest.hours, "h "}, {rest.minutes, "m "}, {rest.seconds, "s"}};
  std::string text;
  for (const auto& [amount, unit] : parts) {
    // Parts that are zero are left out, so a duration of zero gives an empty text.
    if (amount > 0) text += std::to_string(amount) + unit;
  }
  return lowercase ? text : ToUpper(text);
}

}  // namespace

std::string AbbreviateNumber(int number) {
  // Widened first, since the lowest `int` has no positive counterpart of its own type.
  const int64_t size = std::abs(int64_t{number});
  for (const auto& [threshold, suffix] : abbrevations) {
    // The one decimal is cut, not rounded: 1,290,000 gives 1 and 290,000 / 100,000 = 2, so "1.2M".
    if (size >= threshold)
      return fmt::format("{}.{}{}", number / threshold, size % threshold / (threshold / 10), suffix);
  }
  return std::to_string(number);
}

std::string FormatNumber3WithDot(int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so earlier dots don't shift later places: 1234567 gets dots at 4 and
  // then 1, giving "1.234.567". The bound keeps a dot from following the minus sign, as in
  // "-123.456".
  for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, '.');
  return text;
}

std::string AbbrevationTimeHMS(float time) {
  // Hours do not wrap into days: 90000 seconds give "25:00:00".
  const int hours = FloorToInt(double{time} / HOUR);
  return Padded(hours, 2) + ":" + MinutesAndSeconds(time - static_cast<double>(hours) * HOUR);
}

// Exactly one hour still reads "60:00"; hours appear only beyond it.
std::string AbbrevationTimeAuto(float time) { return time > HOUR ? AbbrevationTimeHMS(time) : MinutesAndSeconds(time); }

std::string AbbreviateTimeWeekToSecond(float seconds, bool lowercase) {
  Duration duration(seconds);
  const int weeks = duration.days / 7;
  duration.days %= 7;
  return Spell(weeks, duration, lowercase);
}

std::string AbbreviateTimeDayToMinus(float seconds, bool lowercase) {
  Duration duration(seconds);
  // From one day on the seconds are dropped, so 90061 spells only 1 day, 1 hour and 1 minute.
  if (duration.days > 0) duration.seconds = 0;
  return Spell(0, duration, lowercase);
}

int64_t GetUnixTime() { return DateTime::UtcNow().UnixMilliseconds() / 1000; }

float RoundToFloatDecimal(float value, int decimalValue) {
  const auto factor = static_cast<float>(std::pow(10.0, std::max(decimalValue, 0)));
  // In the default rounding mode ties go to the even digit: 2.25 to one decimal is 22.5, then 22,
  // so 2.2.
  return std::nearbyint(value * factor) / factor;
}

}  // namespace Kivra::AbbrevationUtility

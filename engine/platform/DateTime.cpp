/*
 * Calendar arithmetic on ticks counted from the start of the year 1, with a clock and text
 * conversion built on it. `Split` breaks a time into seven fields and `Join` reverses that;
 * `Parse` and `Format` go through them with a shared table of tokens. After `SimulateWallClock`
 * the time runs on from the given start with the real time, and local time equals UTC.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

#include "engine/core/PerRun.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;
using Ticks = chrono::duration<int64_t, std::ratio<1, DateTime::TICKS_PER_SECOND>>;

constexpr int64_t TICKS_PER_MILLISECOND = DateTime::TICKS_PER_SECOND / 1000;
constexpr int64_t UNIX_EPOCH = 719'162 * DateTime::TICKS_PER_DAY;
constexpr int64_t LAST_TICK = 3'652'059 * DateTime::TICKS_PER_DAY - 1;  // The end of the year 9999.

// A token's index is also that of its field in `Fields`. Case matters: `MM` is the month, `mm` the
// minute.
constexpr std::array<std::string_view, 7> TOKENS = {"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};
using Fields = std::array<int64_t, TOKENS.size()>;

struct SimulatedClock {
  std::optional<DateTime> start;
  double realTimeAtStart = 0;
};

std::optional<size_t> LeadingToken(std::string_view pattern) {
  for (size_t i = 0; i < TOKENS.size(); ++i) {
    if (pattern.starts_with(TOKENS[i])) return i;
  }
  return std::nullopt;
}

Fields Split(DateTime time) {
  const chrono::sys_time<Ticks> point(Ticks(std::clamp<int64_t>(time.ticks, 0, LAST_TICK) - UNIX_EPOCH));
  // Rounded down, not towards zero, since times before 1970 are negative here: one hour before the
  // epoch belongs to 31 December 1969, at 23:00.
  const auto midnight = chrono::floor<chrono::days>(point);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(chrono::floor<chrono::milliseconds>(point - midnight));
  return {int{date.year()},        unsigned{date.month()},  unsigned{date.day()},      clock.hours().count(),
          clock.minutes().count(), clock.seconds().count(), clock.subseconds().count()};
}

std::optional<DateTime> Join(const Fields& fields) {
  const auto [year, month, day, hour, minute, second, millisecond] = fields;
  // 30 February 2023 becomes 2 March here, so the fields differ when split again and there is no
  // result.
  DateTime time = DateTime::From(year, month, day, hour, minute, second);
  time.ticks += millisecond * TICKS_PER_MILLISECOND;
  // A field beyond its range spills into its neighbour.
  return Split(time) == fields ? std::optional(time) : std::nullopt;
}

}  // namespace

DateTime DateTime::UtcNow() {
  const SimulatedClock& clock = PerRun<SimulatedClock>();
  if (clock.start) return clock.start->AddSeconds(Time::PreciseRealNow() - clock.realTimeAtStart);
  return {UNIX_EPOCH + chrono::floor<Ticks>(chrono::system_clock::now().time_since_epoch()).count()};
}

DateTime DateTime::Now() {
  const DateTime utc = UtcNow();
  if (PerRun<SimulatedClock>().start) return utc;
  const std::time_t seconds = utc.UnixMilliseconds() / 1000;
  std::tm local{};
  // The offset is the one in force at that moment, daylight saving included. If the conversion
  // fails, UTC stands in.
  return localtime_r(&seconds, &local) ? utc.AddSeconds(local.tm_gmtoff) : utc;
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  // Months and days beyond their range carry over: month 14 of 2023 is February 2024, and day 0 is
  // the last day of the month before.
  const auto firstOfMonth = chrono::year(year) / chrono::January / 1 + chrono::months(month - 1);
  const auto point = chrono::sys_days(firstOfMonth) + chrono::days(day - 1) + chrono::hours(hour) +
                     chrono::minutes(minute) + chrono::seconds(second);
  return {UNIX_EPOCH + Ticks(point.time_since_epoch()).count()};
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
  // What the pattern leaves out keeps these defaults, the time of day being 0: "07:30" read as
  // `HH:mm` is half past seven on 1 January of the year 1.
  Fields fields = {1, 1, 1};
  // Tokens have a fixed width, so "5.12" does not match `dd.MM`; it has to be "05.12".
  if (text.size() != pattern.size()) return std::nullopt;
  for (size_t at = 0; at < pattern.size();) {
    if (const auto token = LeadingToken(pattern.substr(at))) {
      const size_t width = TOKENS[*token].size();
      const std::optional<unsigned> number = ParseNumber<unsigned>(text.substr(at, width));
      if (!number) return std::nullopt;
      fields[*token] = *number;
      at += width;
    } else {
      if (text[at] != pattern[at]) return std::nullopt;
      ++at;
    }
  }
  return Join(fields);
}

std::string DateTime::Format(std::string_view pattern) const {
  const Fields fields = Split(*this);
  std::string text;
  // The text's length doubles as the position in the pattern, which works because each token is
  // replaced by as many characters as it has. `Split` keeps the year within four digits.
  while (text.size() < pattern.size()) {
    if (const auto token = LeadingToken(pattern.substr(text.size()))) {
      text += Padded(fields[*token], static_cast<int>(TOKENS[*token].size()));
    } else {
      text += pattern[text.size()];
    }
  }
  return text;
}

DateTime DateTime::Date() const { return {ticks - ticks % TICKS_PER_DAY}; }

// Sunday is 0. Day 0 was a Monday, hence the 1: for 1 January 1970, (719162 + 1) % 7 is 4, a
// Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks / TICKS_PER_DAY + 1) % 7); }

int64_t DateTime::UnixMilliseconds() const {
  // Each side is divided by itself, so that times before 1970 round down too: half a millisecond
  // before the epoch gives -1, not 0.
  return ticks / TICKS_PER_MILLISECOND - UNIX_EPOCH / TICKS_PER_MILLISECOND;
}

// Ticks come from saves too, so the sums below hold for any value.
DateTime DateTime::AddSeconds(double seconds) const {
  // A NaN would pass through the clamp, and rounding it to an integer has no defined value.
  if (std::isnan(seconds)) return *this;
  // Limited before the conversion, so that huge or infinite seconds end at the first or last tick.
  const int64_t change = std::llround(std::clamp<double>(seconds * TICKS_PER_SECOND, -LAST_TICK, LAST_TICK));
  return {std::clamp<int64_t>(std::clamp<int64_t>(ticks, 0, LAST_TICK) + change, 0, LAST_TICK)};
}

double DateTime::SecondsSince(DateTime earlier) const {
  // Subtracted in floating point, because the difference of two arbitrary tick counts may not fit
  // into 64 bits.
  return static_cast<double>(static_cast<long double>(ticks) - earlier.ticks) / TICKS_PER_SECOND;
}

// Another call starts the clock afresh from the new time.
void SimulateWallClock(DateTime utc) { PerRun<SimulatedClock>() = {utc, Time::PreciseRealNow()}; }

}  // namespace Engine

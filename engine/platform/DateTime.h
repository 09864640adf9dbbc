#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A Gregorian date and time without a zone, in 100 ns ticks since midnight of 1 January of the year 1.
struct DateTime {
  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;

  int64_t ticks = 0;

  // The wall clocks. In a simulated run they follow the steps.
  static DateTime Now();
  static DateTime UtcNow();

  static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // Patterns are made of yyyy, MM, dd, HH, mm, ss, fff and literal characters.
  static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
  std::string Format(std::string_view pattern) const;

  DateTime Date() const;
  int DayOfWeek() const;  // Sunday is 0.
  int64_t UnixMilliseconds() const;
  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;

  auto operator<=>(const DateTime&) const = default;
};

// Makes the wall clocks of this run start at `utc`, in a zone without offset, and follow `Time::RealNow()`.
// Calling it again moves the clocks, as a player can on a device.
void SimulateWallClock(DateTime utc);

}  // namespace Engine

#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/Kivra.h"

// Short texts for numbers and durations. Digits are cut, never rounded, and times are in seconds.
namespace Kivra::AbbrevationUtility {

std::string AbbreviateNumber(int number);          // "999", "1.9K", "2.1B"
std::string FormatNumber3WithDot(int64_t number);  // "1.234.567"

std::string AbbrevationTimeHMS(float time);   // "01:01:01"
std::string AbbrevationTimeAuto(float time);  // The same, but "60:00" for up to an hour.

// Parts that are zero are left out, and each part but the seconds ends in a blank.
std::string AbbreviateTimeWeekToSecond(float seconds, bool lowercase);  // "1w 2d 3h 4m 5s"
std::string AbbreviateTimeDayToMinus(float seconds, bool lowercase);    // "9d 3h 4m ", or "3h 4m 5s" within a day.

int64_t GetUnixTime();
float RoundToFloatDecimal(float value, int decimalValue);  // Halves go to the even neighbour.

}  // namespace Kivra::AbbrevationUtility

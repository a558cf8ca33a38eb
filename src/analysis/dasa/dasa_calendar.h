// Years of a dasa as days of the calendar: the length of a dasa year is a
// named choice, because the books differ. The default is the Julian year of
// 365.25 days: the engine's classic dasa list counts a dasa year as one
// calendar year, and the Julian year stays within a day of the calendar's
// mean year (365.2425 days) over a whole life of 120 years, closer than the
// sidereal year (two days) and far closer than 360 savana days (eight years).
#pragma once

#include <optional>
#include <string_view>

#include "analysis/clock_time.h"

namespace orvano::analysis::dasa {

enum class YearLength {
  kJulian,    // 365.25 days
  kSidereal,  // 365.256364 days: the Sun's return to the same star
  kSavana,    // 360 days of sunrise to sunrise
};

constexpr YearLength kDefaultYearLength = YearLength::kJulian;

double DaysPerYear(YearLength length);
// "julian", "sidereal", "savana".
std::string_view YearLengthName(YearLength length);
std::optional<YearLength> YearLengthNamed(std::string_view name);

// The clock time `years` after birth (before it when negative), to the second.
ClockTime ClockAt(const ClockTime& birth, double years, YearLength length);
// The years from birth to a clock time of the same clock.
double YearsFromBirth(const ClockTime& birth, const ClockTime& at, YearLength length);

}  // namespace orvano::analysis::dasa

// Dasa years to clock times and back.
#include "analysis/dasa/dasa_calendar.h"

#include <array>
#include <cmath>

namespace orvano::analysis::dasa {
namespace {

struct YearLengthEntry {
  YearLength length;
  std::string_view name;
  double days;
};

constexpr std::array<YearLengthEntry, 3> kYearLengths = {{
    {YearLength::kJulian, "julian", 365.25},
    {YearLength::kSidereal, "sidereal", 365.256364},
    {YearLength::kSavana, "savana", 360.0},
}};

const YearLengthEntry& Entry(YearLength length) {
  for (const YearLengthEntry& entry : kYearLengths)
    if (entry.length == length) return entry;
  return kYearLengths.front();
}

constexpr double kSecondsPerDay = 86400.0;
// Far beyond any life, and well inside what a long long of seconds holds.
constexpr double kMaxYears = 1e6;

}  // namespace

double DaysPerYear(YearLength length) { return Entry(length).days; }
std::string_view YearLengthName(YearLength length) { return Entry(length).name; }

std::optional<YearLength> YearLengthNamed(std::string_view name) {
  for (const YearLengthEntry& entry : kYearLengths)
    if (entry.name == name) return entry.length;
  return std::nullopt;
}

ClockTime ClockAt(const ClockTime& birth, double years, YearLength length) {
  if (!(std::fabs(years) <= kMaxYears)) return birth;  // also a NaN
  return Shifted(birth, std::llround(years * DaysPerYear(length) * kSecondsPerDay));
}

double YearsFromBirth(const ClockTime& birth, const ClockTime& at, YearLength length) {
  return static_cast<double>(SecondsBetween(birth, at)) / (DaysPerYear(length) * kSecondsPerDay);
}

}  // namespace orvano::analysis::dasa

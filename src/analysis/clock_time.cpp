// Calendar arithmetic of a local clock. Days are counted from 1970-01-01 on
// the proleptic Gregorian calendar with H. Hinnant's days-from-civil and
// civil-from-days formulas ("chrono-Compatible Low-Level Date Algorithms"),
// whose 400-year eras keep them exact for every year a long long holds.
#include "analysis/clock_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvano::analysis {
namespace {

constexpr long long kSecondsPerDay = 86400;

long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Days from 1970-01-01 to the first of the month; March starts the
// computational year so that the leap day ends it.
long long DaysToMonthStart(long long year, int month) {
  const long long y = year - (month <= 2 ? 1 : 0);
  const long long era = FloorDiv(y, 400);
  const long long yearOfEra = y - era * 400;
  const long long monthFromMarch = month > 2 ? month - 3 : month + 9;
  const long long dayOfYear = (153 * monthFromMarch + 2) / 5;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void SetDate(ClockTime& clock, long long days) {
  const long long z = days + 719468;
  const long long era = FloorDiv(z, 146097);
  const long long dayOfEra = z - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
  clock.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  clock.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  clock.year = yearOfEra + era * 400 + (clock.month <= 2 ? 1 : 0);
}

long long DaysOf(const ClockTime& clock) { return DaysToMonthStart(clock.year, clock.month) + clock.day - 1; }

long long SecondsOfDay(const ClockTime& clock) {
  return clock.hour * 3600LL + clock.minute * 60LL + clock.second;
}

}  // namespace

ClockTime ClockOf(const horoscope::BirthData& birth) {
  return {birth.Year, birth.Month, birth.Day, birth.Hour, birth.Minute, birth.Second};
}

ClockTime Normalized(const ClockTime& clock) { return Shifted(clock, 0); }

ClockTime Shifted(const ClockTime& clock, long long seconds) {
  const long long total = SecondsOfDay(clock) + seconds;
  const long long dayShift = FloorDiv(total, kSecondsPerDay);
  const long long secondOfDay = total - dayShift * kSecondsPerDay;
  ClockTime result;
  SetDate(result, DaysOf(clock) + dayShift);
  result.hour = static_cast<int>(secondOfDay / 3600);
  result.minute = static_cast<int>(secondOfDay / 60 % 60);
  result.second = static_cast<int>(secondOfDay % 60);
  return result;
}

long long SecondsBetween(const ClockTime& a, const ClockTime& b) {
  return (DaysOf(b) - DaysOf(a)) * kSecondsPerDay + SecondsOfDay(b) - SecondsOfDay(a);
}

std::string IsoText(const ClockTime& clock) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s%04lld-%02d-%02dT%02d:%02d:%02d", clock.year < 0 ? "-" : "",
                clock.year < 0 ? -clock.year : clock.year, clock.month, clock.day, clock.hour, clock.minute,
                clock.second);
  return buffer;
}

horoscope::BirthData WithClock(horoscope::BirthData birth, const ClockTime& clock) {
  birth.Year = static_cast<int>(clock.year);
  birth.Month = clock.month;
  birth.Day = clock.day;
  birth.Hour = clock.hour;
  birth.Minute = clock.minute;
  birth.Second = clock.second;
  return birth;
}

long long ZoneShiftSeconds(double from, double to) {
  constexpr double kLimit = 1e14;
  const double shift = (to - from) * 3600;
  return std::isfinite(shift) ? std::llround(std::clamp(shift, -kLimit, kLimit)) : 0;
}

}  // namespace orvano::analysis

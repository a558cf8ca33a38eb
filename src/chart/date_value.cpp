#include "chart/date_value.h"

#include <cmath>
#include <stdexcept>

namespace orvano::chart {
namespace {

// Day count of 1899-12-30 in the proleptic Gregorian day count from 1970-01-01.
constexpr long long kDateValueEpoch = -25569;
// 0001-01-01 is -693593 and 10000-01-01 is 2958466; the time of day of a
// negative value lies between its day and the day before.
constexpr double kBeforeFirstDateValue = -693594.0;
constexpr double kLastDateValue = 2958466.0;

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 of a Gregorian date (H. Hinnant's days_from_civil).
long long DaysFromCivil(int year, int month, int day) {
  const long long y = year - (month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long mp = (month + 9) % 12;
  const long long doy = (153 * mp + 2) / 5 + day - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

LocalDateTime CivilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long day = doy - (153 * mp + 2) / 5 + 1;
  const long long month = mp < 10 ? mp + 3 : mp - 9;
  const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

}  // namespace

double EncodeDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    throw std::invalid_argument("invalid date");
  return static_cast<double>(DaysFromCivil(year, month, day) - kDateValueEpoch);
}

double EncodeDateTime(const LocalDateTime& moment) {
  const double seconds = moment.hour * 3600.0 + moment.minute * 60.0 + moment.second +
                         moment.millisecond / 1000.0;
  return EncodeDate(moment.year, moment.month, moment.day) + seconds / 86400.0;
}

LocalDateTime DecodeDate(double value) {
  if (!(value > kBeforeFirstDateValue && value < kLastDateValue))
    throw std::out_of_range("date value out of range");
  // The day is the integer part truncated toward zero, as the time of day of
  // a negative value counts forward from its day's start.
  return CivilFromDays(static_cast<long long>(std::trunc(value)) + kDateValueEpoch);
}

}  // namespace orvano::chart

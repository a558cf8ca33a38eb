// Date values: days since 30 December 1899, the fraction being the time of
// day (day 41106 is 16 July 2012).
#pragma once

#include "chart/clock.h"

namespace orvano::chart {

// Date value of a calendar day at 00:00; throws std::invalid_argument for a
// day that does not exist (years 1..9999).
double EncodeDate(int year, int month, int day);
// Date value of a local date and time, milliseconds included.
double EncodeDateTime(const LocalDateTime& moment);
// Calendar date of a date value at 00:00 (its time of day ignored); throws
// std::out_of_range for a value outside the years 1..9999 or not finite.
LocalDateTime DecodeDate(double value);

}  // namespace orvano::chart

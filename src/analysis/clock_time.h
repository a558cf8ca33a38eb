// A moment on a local clock, to the second: moved by any number of seconds
// across days, months and years on the proleptic Gregorian calendar, written
// as YYYY-MM-DDTHH:MM:SS, and handed to the engine as birth data.
#pragma once

#include <string>

#include "horoscope/types.h"

namespace orvano::analysis {

struct ClockTime {
  long long year = 2000;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23 once normalised; 24 is read as 0 of the next day
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
};

// The clock time of birth data (seconds included).
ClockTime ClockOf(const horoscope::BirthData& birth);

// A day the month lacks (31 April) and the hour 24 carried into the next
// days, as the day count of the engine reads them.
ClockTime Normalized(const ClockTime& clock);

// The clock time seconds later (earlier when negative), normalised.
ClockTime Shifted(const ClockTime& clock, long long seconds);

// Seconds from a to b.
long long SecondsBetween(const ClockTime& a, const ClockTime& b);

// "2026-12-16T09:40:00"; years before 1 or after 9999 keep their sign and digits.
std::string IsoText(const ClockTime& clock);

// birth with its date and time replaced by clock's. The year must fit an int,
// as every year the engine is given does.
horoscope::BirthData WithClock(horoscope::BirthData birth, const ClockTime& clock);

// Seconds to add to a clock time of zone `from` (hours east of Greenwich) to
// read it on the clock of zone `to`; zones far beyond any on Earth are held
// to a few million years; a zone that is no number shifts nothing.
long long ZoneShiftSeconds(double from, double to);

}  // namespace orvano::analysis

// Day count of a Gregorian date, the time T of the birth moment, and the five
// ayanamsas.
#include "horoscope/arithmetic.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {

// Integer day number of a Gregorian date: the Julian day number minus 1720995
// (1900-01-01 gives 694026). January and February count as months 13 and 14
// of the year before. 30.6 x (Month + 1) is taken as an exact integer quotient.
long long DayCount(long long Day, long long Month, long long Year) {
  if (Month < 3) {
    Month += 12;
    Year -= 1;
  }
  const long long A = Year / 100;
  const long long B = (306 * (Month + 1)) / 10;
  const long long C = Year / 4;
  return Day + 365 * Year + C + B + 2 - A + A / 4;
}

namespace {

// Days from noon UT of the birth date to the birth moment. With Second 0 the
// minutes are exactly Minute / 60, as they always were.
double DayFractionOf(int Hour, int Minute, int Second, double Zone) {
  const double zoneOffset = -12.0 - Zone;
  const double minutes = Minute + Second / 60.0;
  return (static_cast<double>(Hour) + zoneOffset + minutes / 60.0) / 24.0;
}

}  // namespace

// T: Julian centuries from 1899-12-31 12:00 UT.
void SetTimeBase(WorkingState& w, long long Day, long long Month, long long Year, int Hour,
                 int Minute, double Zone, int Second) {
  w.DayFraction = DayFractionOf(Hour, Minute, Second, Zone);
  const auto days = static_cast<double>(DayCount(Day, Month, Year) - 694025);
  w.JulianCenturies = (days + w.DayFraction) / 36525.0;
}

// The same moment as T, as a Julian day (T = 0 is Julian day 2415020.0),
// summed from the day count without T's rounding.
double JulianDayUT(const BirthData& b) {
  const auto days = static_cast<double>(DayCount(b.Day, b.Month, b.Year) - 694025);
  return 2415020.0 + days + DayFractionOf(b.Hour, b.Minute, b.Second, b.Zone);
}

// The fixed frame of all orbital elements.
double StandardAyanamsa(double T) { return 22.460148 + 1.396042 * T + 0.000308 * (T * T); }

double AyanamsaOf(int code, double T, int year) {
  switch (code) {
    case taStdAyan: return StandardAyanamsa(T);
    case taRaman: return 21.013972 + 1.398191 * T;
    case taLahiri: return (static_cast<double>(year) - 291) * 50.2388475 / 3600;
    case taKP: return (static_cast<double>(year) - 1938) * 50.29 / 3600 + 23;
    case taNone: return 0.0;
    default: FailOnValue("unknown ayanamsa code", code);
  }
}

}  // namespace orvano::horoscope

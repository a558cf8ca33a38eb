// The birth moment's positions from the precise ephemeris, and positions from
// it or from a caller put where the later steps read them: the bodies at birth
// and one hour later, the ayanamsa, the true obliquity and the local apparent
// sidereal time. The ascendant and cusps then come from the engine's own
// house step.
#include <cmath>

#include "horoscope/arithmetic.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {

ephemeris::PrecisePositions PrecisePositionsFor(const BirthData& b, const CalculationSettings& settings) {
  const double julianDay = RequireFinite(JulianDayUT(b));
  constexpr double kOneHourInDays = 1.0 / 24;
  if (julianDay < ephemeris::kEarliestJulianDayUT || julianDay + kOneHourInDays > ephemeris::kLatestJulianDayUT)
    FailOnValue("moment outside the precise ephemeris, 1000-01-01 to 2999-12-31 (UT Julian day)", julianDay);
  if (!(std::fabs(b.Latitude) <= 90)) FailOnValue("latitude outside -90..90", b.Latitude);
  // A longitude east of 180 is the same place as its western twin.
  const double longitude = std::remainder(RequireFinite(b.Longitude), 360.0);
  const auto positions = ephemeris::ComputePrecise(
      {julianDay, b.Latitude, longitude, settings.Ayanamsa, settings.Node});
  if (!positions) FailOnValue("no precise positions for this moment (UT Julian day)", julianDay);
  return *positions;
}

void UsePositions(WorkingState& w, THorosVCL& h, const ephemeris::PrecisePositions& positions) {
  for (int body = kSun; body <= kPluto; ++body) {
    w.BirthLongitude[body] = InRange360(positions.Longitude[body]);
    h.BodyLongitude[body] = w.BirthLongitude[body];
    w.HourLaterLongitude[body] = InRange360(positions.HourLaterLongitude[body]);
  }
  w.AyanamsaDegrees = RequireFinite(positions.AyanamsaDegrees);
  w.ObliquityDegrees = RequireFinite(positions.ObliquityDegrees);
  w.SiderealHours = RequireFinite(positions.SiderealHours);
}

}  // namespace orvano::horoscope

// The strengths' input from a calculated horoscope, and the arc helpers.
#include "analysis/strength/strength_input.h"

#include <cmath>

#include "horoscope/steps.h"

namespace orvano::analysis {

double Circle(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced < 0.0) reduced += 360.0;
  return reduced < 360.0 ? reduced : 0.0;
}

double ArcBetween(double a, double b) {
  const double arc = Circle(a - b);
  return arc > 180.0 ? 360.0 - arc : arc;
}

int SignOf(double longitude) {
  const double sign = std::floor(Circle(longitude) / 30.0);
  return sign >= 11.0 ? 12 : static_cast<int>(sign) + 1;
}

StrengthInput StrengthInputOf(const horoscope::THorosVCL& horoscope, const HouseCusps& houses, const VedicDay& day) {
  StrengthInput input;
  input.longitude = horoscope.BodyLongitude;
  const horoscope::WorkingState& working = horoscope.Working();
  for (int body = 1; body < horoscope::kBodyCount; ++body) {
    const auto index = static_cast<std::size_t>(body);
    const double hourly = Circle(working.HourLaterLongitude[index] - working.BirthLongitude[index] + 180.0) - 180.0;
    input.dailyMotion[index] = 24.0 * hourly;
  }
  input.houses = houses;
  input.ayanamsa = working.AyanamsaDegrees;
  input.obliquity = working.ObliquityDegrees;
  input.julianDayUT = horoscope::JulianDayUT(horoscope.Input());
  input.day = day;
  return input;
}

}  // namespace orvano::analysis

// What the strengths are calculated from: the sidereal longitudes of the
// bodies, the houses, the ayanamsa and obliquity of the moment, the moment
// itself and its Vedic day. A plain record, so that a published example's
// own longitudes can be fed in as they are printed.
#pragma once

#include <array>

#include "analysis/house_systems.h"
#include "analysis/sunrise.h"
#include "horoscope/horos_vcl.h"

namespace orvano::analysis {

struct StrengthInput {
  // Sidereal longitudes in degrees, body-index order (0 the Lagna).
  std::array<double, horoscope::kBodyCount> longitude{};
  // Degrees a day, body-index order; negative when retrograde.
  std::array<double, horoscope::kBodyCount> dailyMotion{};
  HouseCusps houses;        // the houses the strengths are read in
  double ayanamsa = 0.0;    // degrees, added to a sidereal longitude to give the tropical one
  double obliquity = 23.44; // degrees
  double julianDayUT = 0.0; // the birth moment
  VedicDay day;             // sunrise, sunset and the lords of the day and hora
};

// The input of a calculated horoscope, in the houses given (the engine's own
// Porphyry houses unless another system is chosen) and the Vedic day of its
// birth.
StrengthInput StrengthInputOf(const horoscope::THorosVCL& horoscope, const HouseCusps& houses, const VedicDay& day);

// Degrees reduced to [0, 360).
double Circle(double degrees);

// The shorter arc between two longitudes, degrees in [0, 180].
double ArcBetween(double a, double b);

// Sign 1..12 of a longitude.
int SignOf(double longitude);

}  // namespace orvano::analysis

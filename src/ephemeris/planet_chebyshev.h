// Chebyshev polynomials of the heliocentric positions over fixed intervals,
// fitted to the full theories (planet_series.h) by the generator in
// generator/ at build time.
#pragma once

#include "ephemeris/planet_series.h"

namespace orvano::ephemeris {

struct ChebyshevTable {
  double FirstJulianDay = 0.0;  // TT, start of the first interval
  double IntervalDays = 0.0;
  int CoefficientCount = 0;     // per coordinate and interval: the degree plus one
  int IntervalCount = 0;
  // CoefficientCount coefficients of x, then of y, then of z, interval after
  // interval; coordinates in AU on the ecliptic and equinox J2000.
  const double* Coefficients = nullptr;
};

// By body index (planet_series.h).
extern const ChebyshevTable kHeliocentricChebyshev[kHeliocentricBodyCount];

}  // namespace orvano::ephemeris

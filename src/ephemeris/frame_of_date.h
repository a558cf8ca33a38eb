// One moment in universal and terrestrial time, and the Earth's orientation
// at it: nutation, obliquity, apparent sidereal time and the rotation from
// the celestial reference system to the mean ecliptic and equinox of date.
#pragma once

#include "ephemeris/delta_t.h"

namespace orvano::ephemeris {

inline constexpr double kJulianDayJ2000 = 2451545.0;
inline constexpr double kDaysPerJulianCentury = 36525.0;

// A moment as two-part Julian dates (ERFA's convention: the sum is the date).
struct Moment {
  double Ut1A = 0.0, Ut1B = 0.0;  // universal time UT1
  double TtA = 0.0, TtB = 0.0;    // terrestrial time TT = UT1 + ΔT
  double TtJulianDay() const { return TtA + TtB; }
  // Julian centuries of TT since J2000.0.
  double TtCenturies() const { return ((TtA - kJulianDayJ2000) + TtB) / kDaysPerJulianCentury; }
};

Moment MomentFromJulianDayUT(double julianDayUT,
                              DeltaTModel model = DeltaTModel::StephensonMorrisonHohenkerk2016);

struct FrameOfDate {
  double NutationInLongitude = 0.0;  // Δψ, radians
  double MeanObliquity = 0.0;        // εA, radians
  double TrueObliquity = 0.0;        // εA + Δε, radians
  double GreenwichApparentSiderealAngle = 0.0;  // radians, [0, 2π)
  // Rotation from the GCRS (ICRS axes) to the mean ecliptic and equinox of date.
  double CelestialToMeanEcliptic[3][3] = {};
};

FrameOfDate ComputeFrameOfDate(const Moment& moment);

// The rotation from the mean ecliptic and equinox J2000 to the mean ecliptic
// and equinox of date.
void EclipticJ2000ToMeanEclipticOfDate(const FrameOfDate& frame, double rotation[3][3]);

// out = matrix · vector.
void Rotate(const double matrix[3][3], const double vector[3], double out[3]);

// Longitude in radians, [0, 2π), of a rectangular ecliptic vector.
double LongitudeOfVector(const double vector[3]);

}  // namespace orvano::ephemeris

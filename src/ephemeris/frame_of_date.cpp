// The moment in UT1 and TT and the Earth's orientation at it, from ERFA:
// nutation IAU 2000B (eraNut00b: D. McCarthy and B. Luzum, Celestial
// Mechanics and Dynamical Astronomy 85, 37, 2003; 1 mas from IAU 2000A over
// 1995-2050, a few mas over the supported span, and forty times faster), the
// IAU 2006 bias-precession matrix and mean obliquity (eraPn06), and the
// Greenwich apparent sidereal time consistent with them (eraGst06).
// Units: radians; dates as two-part Julian dates.
#include "ephemeris/frame_of_date.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>


namespace orvano::ephemeris {

Moment MomentFromJulianDayUT(double julianDayUT, DeltaTModel model) {
  // Splitting at the J2000 epoch keeps the fraction's precision.
  Moment moment;
  moment.Ut1A = kJulianDayJ2000;
  moment.Ut1B = julianDayUT - kJulianDayJ2000;
  moment.TtA = moment.Ut1A;
  moment.TtB = moment.Ut1B + DeltaTSeconds(julianDayUT, model) / ERFA_DAYSEC;
  return moment;
}

FrameOfDate ComputeFrameOfDate(const Moment& moment) {
  FrameOfDate frame;
  double dpsi = 0.0, deps = 0.0;
  eraNut00b(moment.TtA, moment.TtB, &dpsi, &deps);
  double epsa = 0.0;
  double rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
  eraPn06(moment.TtA, moment.TtB, dpsi, deps, &epsa, rb, rp, rbp, rn, rbpn);
  frame.NutationInLongitude = dpsi;
  frame.MeanObliquity = epsa;
  frame.TrueObliquity = epsa + deps;
  frame.GreenwichApparentSiderealAngle = eraGst06(moment.Ut1A, moment.Ut1B, moment.TtA, moment.TtB, rbpn);
  eraCr(rbp, frame.CelestialToMeanEcliptic);
  eraRx(epsa, frame.CelestialToMeanEcliptic);
  return frame;
}

// (celestial → date) · (celestial → ecliptic J2000)ᵀ, the latter from eraEcm06.
void EclipticJ2000ToMeanEclipticOfDate(const FrameOfDate& frame, double rotation[3][3]) {
  double eclipticJ2000[3][3];
  eraEcm06(kJulianDayJ2000, 0.0, eclipticJ2000);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      rotation[row][column] = 0.0;
      for (int k = 0; k < 3; ++k) {
        rotation[row][column] += frame.CelestialToMeanEcliptic[row][k] * eclipticJ2000[column][k];
      }
    }
  }
}

void Rotate(const double matrix[3][3], const double vector[3], double out[3]) {
  for (int row = 0; row < 3; ++row) {
    out[row] = matrix[row][0] * vector[0] + matrix[row][1] * vector[1] + matrix[row][2] * vector[2];
  }
}

double LongitudeOfVector(const double vector[3]) {
  return eraAnp(std::atan2(vector[1], vector[0]));
}

}  // namespace orvano::ephemeris

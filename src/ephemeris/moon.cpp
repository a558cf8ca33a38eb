// The Moon's geocentric position, velocity and apparent longitude.
//
// Position and velocity: ERFA's eraMoon98, the lunar theory of J. Meeus,
// "Astronomical Algorithms", 2nd ed. (1998), chapter 47 (a truncation of
// ELP-2000/82 with the fundamental arguments of Simon et al. 1994), returned
// in the GCRS and rotated here to the mean ecliptic and equinox of date with
// the IAU 2006 bias-precession.
//
// Apparent place: the Moon is seen where it was Δ/c earlier (about 1.3 s,
// up to 0.7″ of its motion). The Earth's orbital velocity shifts the Moon's
// direction by the annual aberration and, over the same light time, moves
// the Earth by the opposite amount, so the two cancel and no aberration is
// applied. Units: AU, AU/day, radians.
#include "ephemeris/moon.h"

#include <erfa.h>
#include <erfam.h>

namespace orvano::ephemeris {

MoonState ComputeMoon(const Moment& moment, const FrameOfDate& frame) {
  double celestial[2][3];
  eraMoon98(moment.TtA, moment.TtB, celestial);
  MoonState moon;
  Rotate(frame.CelestialToMeanEcliptic, celestial[0], moon.Position);
  Rotate(frame.CelestialToMeanEcliptic, celestial[1], moon.Velocity);
  return moon;
}

double ApparentMoonLongitude(const MoonState& moon) {
  const double lightSpeedAuPerDay = ERFA_CMPS * ERFA_DAYSEC / ERFA_DAU;
  double position[3] = {moon.Position[0], moon.Position[1], moon.Position[2]};
  const double lightTime = eraPm(position) / lightSpeedAuPerDay;
  double velocity[3] = {moon.Velocity[0], moon.Velocity[1], moon.Velocity[2]};
  double seen[3];
  eraPpsp(position, -lightTime, velocity, seen);
  return LongitudeOfVector(seen);
}

}  // namespace orvano::ephemeris

// The Moon's geocentric position, velocity and apparent longitude.
//
// Position and velocity: the lunar theory ELP/MPP02 (elp_mpp02.cpp), on the
// mean ecliptic and equinox J2000, rotated here to the mean ecliptic and
// equinox of date with the IAU 2006 precession; the velocity stays the
// inertial one, expressed on the axes of date.
//
// Apparent place: the Moon is seen where it was Δ/c earlier (about 1.3 s,
// up to 0.7″ of its motion). The Earth's orbital velocity shifts the Moon's
// direction by the annual aberration and, over the same light time, moves
// the Earth by the opposite amount, so the two cancel and no aberration is
// applied. Units: AU, AU/day, radians.
#include "ephemeris/moon.h"

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/elp_mpp02.h"

namespace orvano::ephemeris {

MoonState ComputeMoon(const Moment& moment, const FrameOfDate& frame) {
  const ElpState elp = EvaluateElpMpp02(moment.TtCenturies());
  constexpr double kKilometresPerAu = ERFA_DAU / 1000.0;
  double position[3], velocity[3];
  for (int axis = 0; axis < 3; ++axis) {
    position[axis] = elp.Position[axis] / kKilometresPerAu;
    velocity[axis] = elp.Velocity[axis] / kKilometresPerAu;
  }
  double toDate[3][3];
  EclipticJ2000ToMeanEclipticOfDate(frame, toDate);
  MoonState moon;
  Rotate(toDate, position, moon.Position);
  Rotate(toDate, velocity, moon.Velocity);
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

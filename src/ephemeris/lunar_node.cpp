// Longitude of the Moon's ascending node.
//
// Mean node: the Delaunay argument Ω, mean longitude of the Moon's ascending
// node, as in the IERS Conventions (2003) (from J. L. Simon et al., "Numerical
// expressions for precession formulae and mean elements for the Moon and the
// planets", Astronomy & Astrophysics 282, 663, 1994), through ERFA's eraFaom03.
//
// True node: the ascending node of the osculating orbit, the intersection of
// the ecliptic with the plane of the Moon's geocentric position and velocity:
// with h = r × v, the node lies along ẑ × h, at longitude atan2(h_x, −h_y).
// Units: radians.
#include "ephemeris/lunar_node.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace orvano::ephemeris {

double MeanNodeLongitude(const Moment& moment) {
  return eraAnp(eraFaom03(moment.TtCenturies()));
}

double TrueNodeLongitude(const MoonState& moon) {
  double position[3] = {moon.Position[0], moon.Position[1], moon.Position[2]};
  double velocity[3] = {moon.Velocity[0], moon.Velocity[1], moon.Velocity[2]};
  double angularMomentum[3];
  eraPxp(position, velocity, angularMomentum);
  return eraAnp(std::atan2(angularMomentum[0], -angularMomentum[1]));
}

}  // namespace orvano::ephemeris

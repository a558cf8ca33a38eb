// The lunar theory ELP/MPP02 evaluated from the program's table of its terms.
#pragma once

namespace orvano::ephemeris {

// Geocentric position (km) and velocity (km per day) of the Moon on the mean
// ecliptic and equinox J2000 (the theory's inertial frame).
struct ElpState {
  double Position[3] = {};
  double Velocity[3] = {};
};

// centuriesTdb: Julian centuries of TDB (TT serves) from J2000.0.
ElpState EvaluateElpMpp02(double centuriesTdb);

}  // namespace orvano::ephemeris

// Positions of the fixed stars that define a sidereal zodiac.
#pragma once

#include "ephemeris/frame_of_date.h"

namespace orvano::ephemeris {

// Spica's apparent geocentric longitude (aberration applied, nutation not) on the mean ecliptic and equinox of
// date, radians in [0, 2π).
double SpicaMeanLongitude(const Moment& moment, const FrameOfDate& frame);

}  // namespace orvano::ephemeris

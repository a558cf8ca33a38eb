// The ayanamsas: the longitude of each sidereal zodiac's initial point.
#pragma once

#include "ephemeris/frame_of_date.h"
#include "ephemeris/precise_positions.h"

namespace orvano::ephemeris {

// The ayanamsa measured from the mean equinox of date, degrees.
double MeanAyanamsaDegrees(PreciseAyanamsa ayanamsa, const Moment& moment, const FrameOfDate& frame);

}  // namespace orvano::ephemeris

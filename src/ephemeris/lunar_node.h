// Longitude of the Moon's ascending node, mean or true.
#pragma once

#include "ephemeris/frame_of_date.h"
#include "ephemeris/moon.h"

namespace orvano::ephemeris {

// Mean node on the mean ecliptic and equinox of date, radians in [0, 2π).
double MeanNodeLongitude(const Moment& moment);

// True (osculating) node of the Moon's geocentric orbit on the mean ecliptic
// of date, radians in [0, 2π).
double TrueNodeLongitude(const MoonState& moon);

}  // namespace orvano::ephemeris

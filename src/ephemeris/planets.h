// Apparent geocentric longitudes of the Sun and the planets Mercury to Pluto.
#pragma once

#include <array>

#include "ephemeris/frame_of_date.h"

namespace orvano::ephemeris {

enum class Planet { Sun, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };
inline constexpr int kPlanetCount = 9;

// Apparent geocentric ecliptic longitudes (light time and annual aberration
// applied, nutation not) on the mean ecliptic and equinox of date, radians in
// [0, 2π), indexed by Planet.
std::array<double, kPlanetCount> ApparentPlanetLongitudes(const Moment& moment, const FrameOfDate& frame);

}  // namespace orvano::ephemeris

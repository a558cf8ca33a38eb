// Apparent geocentric longitudes of the Sun and the planets Mercury to Pluto.
#pragma once

#include <array>

#include "ephemeris/frame_of_date.h"

namespace orvano::ephemeris {

enum class Planet { Sun, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };
inline constexpr int kPlanetCount = 9;

using PlanetLongitudes = std::array<double, kPlanetCount>;

// Apparent geocentric ecliptic longitudes (light time and annual aberration
// applied, nutation not) on the mean ecliptic and equinox of date, radians in
// [0, 2π), indexed by Planet, at two moments a short time apart (an hour; at
// most a day). Over 1800-2200 both moments come from the Chebyshev table
// (planet_table.h); elsewhere the motion between them gives the light-time
// correction.
struct PlanetLongitudesAtTwoMoments {
  PlanetLongitudes First{};
  PlanetLongitudes Second{};
};

PlanetLongitudesAtTwoMoments ApparentPlanetLongitudes(const Moment& first, const FrameOfDate& firstFrame,
                                                      const Moment& second, const FrameOfDate& secondFrame);

}  // namespace orvano::ephemeris

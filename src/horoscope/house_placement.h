// The house in which a longitude falls, from the twelve cusps.
#pragma once

#include <array>

namespace orvano::horoscope {

// House 1..12 whose span from its cusp up to the next cusp holds the
// longitude (a span across 0 Aries wraps); where spans overlap the last
// house wins, and 0 when none holds it. cusps: houses 1..12, degrees.
int HouseOfLongitude(const std::array<double, 13>& cusps, double longitude);

}  // namespace orvano::horoscope

// Tropical house cusps of the quadrant systems from the sidereal angle of the
// meridian (RAMC), the latitude and the obliquity, all in degrees. Each
// returns the twelve cusps (index 0 house 1) in [0, 360), or nothing where
// the system is undefined for that place.
#pragma once

#include <array>
#include <optional>

namespace orvano::analysis {

using Cusps = std::array<double, 12>;

// The ecliptic point rising in the east, and the one culminating.
double TropicalAscendant(double ramc, double latitude, double obliquity);
double TropicalMidheaven(double ramc, double obliquity);

// Placidus: the cusps between the angles have covered a third or two thirds
// of their own diurnal or nocturnal semi-arc. Undefined where some ecliptic
// point never rises or never sets (beyond the polar circles).
std::optional<Cusps> PlacidusCusps(double ramc, double latitude, double obliquity);

// Koch (birthplace): the ascendants of the moments that trisect the
// midheaven degree's diurnal semi-arc. Undefined beyond the polar circles.
std::optional<Cusps> KochCusps(double ramc, double latitude, double obliquity);

// Campanus: great circles through the north and south points of the horizon
// that divide the prime vertical into twelve parts of 30°. Undefined at the poles.
std::optional<Cusps> CampanusCusps(double ramc, double latitude, double obliquity);

}  // namespace orvano::analysis

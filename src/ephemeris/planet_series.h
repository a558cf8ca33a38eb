// The heliocentric theories of the Earth and the planets evaluated in full:
// the reference the tabulated positions (planet_table.h) are fitted to, and
// the path taken outside the table's span.
#pragma once

namespace orvano::ephemeris {

// Bodies by the index of planets.h's Planet, the Earth taking the Sun's place.
inline constexpr int kEarthIndex = 0;
inline constexpr int kHeliocentricBodyCount = 9;

// Heliocentric rectangular position (AU) on the ecliptic and equinox J2000 at
// TT ttA + ttB (a two-part Julian date): Mercury to Neptune from VSOP87
// (P. Bretagnon and G. Francou, Astronomy & Astrophysics 202, 309, 1988),
// Pluto from J. Meeus, "Astronomical Algorithms", 2nd ed. (1998), chapter 37,
// both as libnova evaluates them; the Earth from ERFA's eraEpv00 (see
// EarthBySeries).
void HeliocentricBySeries(int index, double ttA, double ttB, double position[3]);

// The Earth's heliocentric position (AU) and velocity (AU/day) on the
// ecliptic J2000: ERFA's eraEpv00 (the IERS Conventions' series fitted to
// DE405, within 5 km of it 1900-2100), turned from the GCRS axes to the
// ecliptic J2000 with eraEcm06.
void EarthBySeries(double ttA, double ttB, double position[3], double velocity[3]);

}  // namespace orvano::ephemeris

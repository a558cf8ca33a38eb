// Heliocentric positions and velocities from the Chebyshev table, a few
// hundredths of a second of arc from the full theories over 1800-2200 at a
// small fraction of their cost.
#pragma once

namespace orvano::ephemeris {

// Position (AU) and velocity (AU/day) on the ecliptic and equinox J2000 of a
// body (planet_series.h's index) at TT ttA + ttB; false, leaving them
// untouched, outside the table's span.
bool HeliocentricByTable(int index, double ttA, double ttB, double position[3], double velocity[3]);

}  // namespace orvano::ephemeris

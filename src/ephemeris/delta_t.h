// ΔT = TT − UT, the difference between terrestrial time and universal time.
#pragma once

namespace orvano::ephemeris {

// ΔT in seconds for a UT Julian day, from the polynomial expressions of
// Espenak & Meeus (2006); finite for every finite input.
double DeltaTSeconds(double julianDayUT);

}  // namespace orvano::ephemeris

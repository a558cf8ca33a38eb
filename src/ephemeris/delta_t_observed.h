// Observed ΔT = TT − UT1 at the start of each year from 1955.0 on (seconds).
#pragma once

namespace orvano::ephemeris {

extern const double kObservedDeltaT[70];

}  // namespace orvano::ephemeris

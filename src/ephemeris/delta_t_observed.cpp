// Observed ΔT at 1 January of each year, 1955 to 2024, seconds.
//
// 1955-2011: The Astronomical Almanac, section K ("ΔT", tabulated yearly
// values, the 2012 edition); from 1972 they are TAI − UT1 + 32.184 s.
// 2012-2024: the same from the IERS Earth orientation series (IERS EOP 14
// C04: UT1 − UTC, with TAI − UTC from IERS Bulletin C): ΔT = (TAI − UTC) +
// 32.184 s − (UT1 − UTC), on 1 January. Add a year at the end as it is
// published; the extrapolation then starts from it.
#include "ephemeris/delta_t_observed.h"

namespace orvano::ephemeris {

const double kObservedDeltaT[70] = {
    31.07, 31.35, 31.68, 32.18, 32.68, 33.15, 33.59, 34.00, 34.47, 35.03,  // 1955-1964
    35.73, 36.54, 37.43, 38.29, 39.20, 40.18, 41.17, 42.23, 43.37, 44.49,  // 1965-1974
    45.48, 46.46, 47.52, 48.53, 49.59, 50.54, 51.38, 52.17, 52.96, 53.79,  // 1975-1984
    54.34, 54.87, 55.32, 55.82, 56.30, 56.86, 57.57, 58.31, 59.12, 59.98,  // 1985-1994
    60.78, 61.63, 62.30, 62.97, 63.47, 63.83, 64.09, 64.30, 64.47, 64.57,  // 1995-2004
    64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32, 66.60, 66.91, 67.28,  // 2005-2014
    67.64, 68.10, 68.59, 68.97, 69.22, 69.36, 69.36, 69.29, 69.20, 69.18,  // 2015-2024
};

}  // namespace orvano::ephemeris

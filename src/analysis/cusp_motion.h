// How house cusps move with the time of birth, for the birth-time map of the
// KP cusp sub lords: the place of a longitude in the 243 subs of the zodiac,
// and whether the cusps of a house system only ever move forward there.
#pragma once

#include "analysis/house_systems.h"

namespace orvano::analysis {

inline constexpr int kKpSubCount = 27 * 9;

// Subs counted from 0° Aries, 0..242: star × 9 + the sub's place in its star,
// read through KpLordsOf so that it changes exactly where the sub lord of the
// KP tables does. Neighbouring subs always have different lords.
int KpSubIndex(double longitude);

// True where every cusp of the system advances monotonically (never backward)
// as the sidereal time grows, so that between two looks a cusp crossed
// exactly the subs of the forward arc between its two longitudes.
bool CuspsAdvanceSteadily(HouseSystem used, double latitude, double obliquity);

}  // namespace orvano::analysis

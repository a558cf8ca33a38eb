// The birth star of one person as matching reads it: the Moon's nakshatra,
// pada and sign, and how far into the sign the Moon stands.
#pragma once

#include <optional>

namespace orvano::analysis {

struct BirthStar {
  int nakshatra = 0;  // 0 (Aswini) .. 26 (Revati)
  int pada = 1;       // 1..4
  int sign = 1;       // 1 (Aries) .. 12 (Pisces)
  double degreesInSign = 0.0;
};

// The birth star of a sidereal Moon longitude in degrees (any finite value,
// taken modulo 360); nothing for NaN or infinity.
std::optional<BirthStar> BirthStarFromMoonLongitude(double moonLongitude);

// Sign 1..12 of a finite longitude taken modulo 360 (1 for NaN).
int SignOfLongitude(double longitude);

// Places counted from one nakshatra to another, the first counted as 1:
// 1..27. Likewise for signs: 1..12.
int NakshatraCount(int from, int to);
int SignCount(int from, int to);

}  // namespace orvano::analysis

// A birth star from the Moon's longitude, with the nakshatra and pada taken
// the way the engine takes them (13 deg 20 min nakshatras of four padas).
#include "analysis/birth_star.h"

#include <algorithm>
#include <cmath>

#include "analysis/matching_tables.h"

namespace orvano::analysis {

namespace {

// [0, 360) for a finite longitude.
double Normalised(double longitude) {
  double reduced = std::fmod(longitude, 360.0);
  if (reduced < 0.0) reduced += 360.0;
  return reduced >= 360.0 ? 0.0 : reduced;  // -1e-20 + 360 rounds to 360
}

}  // namespace

int SignOfLongitude(double longitude) {
  if (!std::isfinite(longitude)) return 1;
  return std::clamp(static_cast<int>(Normalised(longitude) / 30.0) + 1, 1, kSignCount);
}

std::optional<BirthStar> BirthStarFromMoonLongitude(double moonLongitude) {
  if (!std::isfinite(moonLongitude)) return std::nullopt;
  const double longitude = Normalised(moonLongitude);
  const double nakshatraValue = longitude * 3.0 / 40.0;
  const double whole = std::trunc(nakshatraValue);
  BirthStar star;
  star.nakshatra = std::clamp(static_cast<int>(whole), 0, kNakshatraCount - 1);
  star.pada = std::clamp(static_cast<int>((nakshatraValue - whole) * 4.0 + 1.0), 1, 4);
  star.sign = SignOfLongitude(longitude);
  star.degreesInSign = longitude - 30.0 * (star.sign - 1);
  return star;
}

int NakshatraCount(int from, int to) {
  return ((to - from) % kNakshatraCount + kNakshatraCount) % kNakshatraCount + 1;
}

int SignCount(int from, int to) { return ((to - from) % kSignCount + kSignCount) % kSignCount + 1; }

}  // namespace orvano::analysis

// Sub places of a longitude, and where house cusps move only forward.
//
// Why the cusps advance monotonically inside the polar circles
// (|φ| < 90° − ε), as the sidereal time θ (the RAMC) grows:
// - The ascendant, tan λ = cos θ / −(sin θ cos ε + tan φ sin ε), moves at
//   dλ/dθ = (cos ε + tan φ sin ε sin θ) / (cos²θ + (sin θ cos ε + tan φ sin ε)²),
//   whose numerator is at least cos ε − |tan φ| sin ε > 0 there. The
//   midheaven is the ascendant of the equator (φ = 0) a quarter day earlier.
//   The engine's Lagna is this formula.
// - Porphyry, Sripati, Equal and Whole Sign cusps are the Lagna, the
//   midheaven, or points between them in fixed proportions (the quadrant
//   from the midheaven to the Lagna stays inside (0°, 180°)), or a whole sign
//   of the Lagna: each follows them forward.
// - A Placidus cusp is the ecliptic point with RA(λ) − s·AD(λ) = θ + c for a
//   fixed share s of 1/3 or 2/3 (AD the ascensional difference). That is
//   (1 − s)·RA(λ) + s·OA(λ), and both the right ascension and the oblique
//   ascension OA = RA − AD grow strictly with λ (each point of the ecliptic
//   rises once a sidereal day, one at a time), so the cusp is an increasing
//   function of θ.
// - A Campanus cusp is the ascendant, at a fixed offset of θ, of a pole no
//   farther from the equator than the place itself.
// - Koch cusps are ascendants at θ shifted by thirds of the midheaven's
//   semi-arc, which itself varies with θ: near the polar circles that shift
//   can run backward faster than θ runs forward, so no claim is made for
//   them. Beyond the polar circles (where Placidus and Koch fall back to
//   Porphyry) the Lagna's numerator changes sign: it moves backward for part
//   of each day.
#include "analysis/cusp_motion.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "analysis/angles.h"
#include "analysis/kp_lords.h"
#include "horoscope/types.h"

namespace orvano::analysis {
namespace {

using namespace horoscope;

// Place of each body in the Vimsottari order from Ketu; -1 for the others.
constexpr std::array<int, kBodyCount> kVimsottariPlace = [] {
  std::array<int, kBodyCount> place{};
  place.fill(-1);
  const std::array<int, 9> order = {kKetu, kVenus, kSun, kMoon, kMars, kRahu, kJupiter, kSaturn, kMercury};
  for (std::size_t i = 0; i < order.size(); ++i) place[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
  return place;
}();

int PlaceOf(int body) {
  return body >= 0 && body < kBodyCount ? kVimsottariPlace[static_cast<std::size_t>(body)] : 0;
}

}  // namespace

int KpSubIndex(double longitude) {
  if (!std::isfinite(longitude)) return 0;
  const KpLords lords = KpLordsOf(longitude);
  const int star = static_cast<int>(Reduce360(longitude) * 3 / 40) % 27;  // as KpLordsOf takes it
  const int withinStar = ((PlaceOf(lords.subLord) - PlaceOf(lords.starLord)) % 9 + 9) % 9;
  return star * 9 + withinStar;
}

bool CuspsAdvanceSteadily(HouseSystem used, double latitude, double obliquity) {
  return used != HouseSystem::Koch && std::fabs(latitude) < 90 - obliquity;
}

}  // namespace orvano::analysis

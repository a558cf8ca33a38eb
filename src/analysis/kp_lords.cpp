// Sign, star, sub and sub-sub lords of a longitude in the KP scheme.
#include "analysis/kp_lords.h"

#include <array>
#include <cmath>

#include "analysis/angles.h"
#include "analysis/dignity.h"
#include "horoscope/types.h"

namespace orvano::analysis {
namespace {

using namespace horoscope;

// The Vimsottari order of the lords from Ketu, and their years out of 120.
constexpr std::array<int, 9> kOrder = {kKetu, kVenus, kSun, kMoon, kMars, kRahu, kJupiter, kSaturn, kMercury};
constexpr std::array<double, 9> kYears = {7, 20, 6, 10, 7, 18, 16, 19, 17};

struct Share {
  int lord;         // position in kOrder
  double fraction;  // of the part, [0, 1), within that lord's share
};

// The share of a part of the zodiac ruled by lords in Vimsottari order from
// `first`, in which `fraction` of the part falls.
Share ShareOf(int first, double fraction) {
  double start = 0;
  for (int k = 0; k < 9; ++k) {
    const int lord = (first + k) % 9;
    const double width = kYears[static_cast<std::size_t>(lord)] / 120;
    if (fraction < start + width || k == 8)
      return {lord, std::fmin(std::fmax((fraction - start) / width, 0.0), std::nextafter(1.0, 0.0))};
    start += width;
  }
  return {first, 0};
}

}  // namespace

KpLords KpLordsOf(double longitude) {
  if (!std::isfinite(longitude)) return {};
  longitude = Reduce360(longitude);
  KpLords lords;
  lords.sign = static_cast<int>(longitude / 30) % 12 + 1;
  lords.signLord = SignLordOf(lords.sign);
  const double stars = longitude * 3 / 40;
  const int star = static_cast<int>(stars) % 27;
  const int starLord = star % 9;
  const Share sub = ShareOf(starLord, stars - std::trunc(stars));
  const Share subSub = ShareOf(sub.lord, sub.fraction);
  lords.starLord = kOrder[static_cast<std::size_t>(starLord)];
  lords.subLord = kOrder[static_cast<std::size_t>(sub.lord)];
  lords.subSubLord = kOrder[static_cast<std::size_t>(subSub.lord)];
  return lords;
}

std::string_view LordName(int body) {
  static constexpr std::array<std::string_view, kBodyCount> kNames = {
      "Lagna", "Sun",  "Mercury", "Venus", "Mars",    "Jupiter", "Saturn",
      "Moon",  "Rahu", "Ketu",    "Uranus", "Neptune", "Pluto"};
  return body >= 0 && body < kBodyCount ? kNames[static_cast<std::size_t>(body)] : std::string_view();
}

}  // namespace orvano::analysis

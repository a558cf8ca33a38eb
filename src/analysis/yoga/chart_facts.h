// What the yoga rules read from one chart, worked out once: each body's sign,
// nakshatra and longitude, the lords of the houses from the Lagna, and the
// matching module's Mars check.
#pragma once

#include <array>

#include "analysis/kuja_dosha.h"
#include "horoscope/horos_vcl.h"

namespace orvano::analysis::yoga {

// Lagna .. Ketu in body-index order; the outer planets play no part in the rules.
constexpr int kRuleBodyCount = 10;

struct ChartFacts {
  std::array<double, kRuleBodyCount> longitude{};  // sidereal degrees [0, 360)
  std::array<int, kRuleBodyCount> sign{};          // 1..12
  std::array<int, kRuleBodyCount> nakshatra{};     // 1..27
  std::array<int, 13> lordOfHouse{};               // houses 1..12 from the Lagna: body index
  MarsCheck mars;
};

// From sidereal longitudes in body-index order (entry 0 the Lagna); entries
// past Ketu are not read. Any finite values, taken modulo 360.
ChartFacts FactsOfLongitudes(const std::array<double, horoscope::kBodyCount>& longitudes);

inline ChartFacts FactsOf(const horoscope::THorosVCL& horoscope) { return FactsOfLongitudes(horoscope.BodyLongitude); }

// House 1..12 of `body` counted from the sign of `from`.
inline int HouseFrom(const ChartFacts& facts, int from, int body) {
  return (facts.sign[static_cast<std::size_t>(body)] - facts.sign[static_cast<std::size_t>(from)] + 12) % 12 + 1;
}

}  // namespace orvano::analysis::yoga

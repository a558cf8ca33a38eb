#include "analysis/yoga/chart_facts.h"

#include <cmath>

#include "analysis/birth_star.h"
#include "analysis/dignity.h"

namespace orvano::analysis::yoga {

ChartFacts FactsOfLongitudes(const std::array<double, horoscope::kBodyCount>& longitudes) {
  ChartFacts facts;
  for (std::size_t body = 0; body < kRuleBodyCount; ++body) {
    double longitude = std::fmod(longitudes[body], 360.0);
    if (!(longitude >= 0.0)) longitude = std::isfinite(longitude) ? longitude + 360.0 : 0.0;
    if (longitude >= 360.0) longitude = 0.0;
    facts.longitude[body] = longitude;
    facts.sign[body] = SignOfLongitude(longitude);
    // 13°20' to a nakshatra; the cast is safe as longitude lies in [0, 360).
    const int nakshatra = static_cast<int>(longitude * 27.0 / 360.0) + 1;
    facts.nakshatra[body] = nakshatra > 27 ? 27 : nakshatra;
  }
  for (int house = 1; house <= 12; ++house)
    facts.lordOfHouse[static_cast<std::size_t>(house)] = SignLordOf((facts.sign[0] + house - 2) % 12 + 1);
  MarsCheckSigns signs;
  signs.lagna = facts.sign[horoscope::kLagna];
  signs.moon = facts.sign[horoscope::kMoon];
  signs.venus = facts.sign[horoscope::kVenus];
  signs.mars = facts.sign[horoscope::kMars];
  signs.jupiter = facts.sign[horoscope::kJupiter];
  facts.mars = CheckMars(signs);
  return facts;
}

}  // namespace orvano::analysis::yoga

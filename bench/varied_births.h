// Varied birth data for the benchmarks: dates over two centuries, all five
// ayanamsas, latitudes -60..60, places on every continent.
#pragma once

#include <vector>

#include "horoscope/types.h"

namespace orvano::bench {

inline std::vector<horoscope::BirthData> VariedBirths(int count) {
  using horoscope::BirthData;
  using horoscope::TAyanType;

  std::vector<BirthData> births;
  for (int i = 0; i < count; ++i) {
    BirthData b;
    b.Day = 1 + (i * 7) % 28;
    b.Month = 1 + (i * 5) % 12;
    b.Year = 1900 + (i * 37) % 200;
    b.Hour = (i * 11) % 24;
    b.Minute = (i * 13) % 60;
    b.Latitude = -60.0 + (i * 17) % 120 + 0.25;
    b.Longitude = -180.0 + (i * 29) % 360 + 0.5;
    b.Zone = (i % 25) * 0.5 - 6.0;
    b.Ayanamsa = static_cast<TAyanType>(i % 5);
    births.push_back(b);
  }
  return births;
}

}  // namespace orvano::bench

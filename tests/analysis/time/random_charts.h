// Reproducible random birth data over the years the window admits.
#pragma once

#include <random>

#include "horoscope/types.h"

namespace orvano::analysis::testing {

class RandomCharts {
 public:
  explicit RandomCharts(unsigned seed, double maxLatitude = 60.0) : random_(seed), latitude_(-maxLatitude, maxLatitude) {}

  horoscope::BirthData Next() {
    std::uniform_int_distribution<int> year(1850, 2100), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59),
        ayanamsa(0, horoscope::kAyanamsaCount - 1);
    std::uniform_real_distribution<double> longitude(-180, 180), zone(-12, 14);
    horoscope::BirthData b;
    b.Year = year(random_);
    b.Month = month(random_);
    b.Day = day(random_);
    b.Hour = hour(random_);
    b.Minute = minute(random_);
    b.Latitude = latitude_(random_);
    b.Longitude = longitude(random_);
    b.Zone = zone(random_);
    b.Ayanamsa = static_cast<horoscope::TAyanType>(ayanamsa(random_));
    return b;
  }

  std::mt19937_64& Engine() { return random_; }

 private:
  std::mt19937_64 random_;
  std::uniform_real_distribution<double> latitude_;
};

}  // namespace orvano::analysis::testing

// The charts both position batches compute (this program's and the peer's):
// UT Julian days 1850-2100, latitudes -60..60, longitudes all round.
#pragma once

#include <cmath>
#include <vector>

namespace orvano::bench {

struct BatchMoment {
  double JulianDayUT, Latitude, Longitude;
};

inline std::vector<BatchMoment> BatchMoments(int count) {
  std::vector<BatchMoment> moments;
  for (int i = 0; i < count; ++i) {
    moments.push_back({2396758.5 + std::fmod(i * 8929.37, 91311.0), -60.0 + (i * 17) % 120 + 0.25,
                       -180.0 + (i * 29) % 360 + 0.5});
  }
  return moments;
}

}  // namespace orvano::bench

// Angle helpers of the analysis layer.
#pragma once

#include <cmath>

namespace orvano::analysis {

// x reduced into [0, 360); a non-finite x stays non-finite.
inline double Reduce360(double x) {
  double r = std::fmod(x, 360.0);
  if (r < 0) r += 360.0;
  return r >= 360.0 ? 0.0 : r;  // -tiny + 360 rounds to 360
}

}  // namespace orvano::analysis

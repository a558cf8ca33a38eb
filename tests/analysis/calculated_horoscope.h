// A horoscope calculated for a test, with the calculation itself checked.
#pragma once

#include <gtest/gtest.h>

#include "horoscope/horos_vcl.h"

namespace orvano::analysis {

inline horoscope::THorosVCL CalculatedHoroscope(const horoscope::BirthData& birth, bool full) {
  horoscope::THorosVCL h;
  h.Calculate(birth, full);
  EXPECT_TRUE(h.Calculated);
  return h;
}

}  // namespace orvano::analysis

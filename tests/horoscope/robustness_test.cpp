// Inputs far outside what the window admits: the calculation either succeeds
// with every value in range or ends with Calculated false; never undefined behaviour.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "horoscope/horos_vcl.h"

namespace orvano::horoscope {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

void ExpectInRange(const THorosVCL& h) {
  for (double lambda : h.BodyLongitude) EXPECT_TRUE(lambda >= 0 && lambda < 360) << lambda;
  for (int house = 1; house <= 12; ++house)
    EXPECT_TRUE(h.Working().HouseCusp[house] >= 0 && h.Working().HouseCusp[house] < 360);
}

TEST(Robustness, NonFiniteInputsLeaveTheHoroscopeUncalculated) {
  const BirthData cases[] = {
      {1, 1, 2000, 12, 0, kNaN, 0, 0, taLahiri},
      {1, 1, 2000, 12, 0, 0, kInf, 0, taLahiri},
      {1, 1, 2000, 12, 0, 0, 0, -kInf, taStdAyan},
      {1, 1, 2000, 12, 0, 0, 0, 1e300, taNone},
  };
  for (const BirthData& b : cases) {
    THorosVCL h;
    h.Calculate(b, true);
    EXPECT_FALSE(h.Calculated);
  }
}

TEST(Robustness, UnknownAyanamsaCodeLeavesTheHoroscopeUncalculated) {
  THorosVCL h;
  h.Calculate("Trial", "Calcutta", 1, 1, 2000, 12, 0, 0, 0, 0, 0, true, 7, 0, 0);
  EXPECT_FALSE(h.Calculated);
}

TEST(Robustness, ExtremeButFiniteInputs) {
  const BirthData cases[] = {
      {31, 12, 100000, 24, 59, 89.9, 180, 14, taKP},
      {1, 1, -100000, 0, 0, -89.9, -180, -14, taLahiri},
      {1, 1, 2000, 12, 0, 90, 0, 0, taStdAyan},
      {1, 1, 2000, 12, 0, 1e6, -1e6, 1e4, taRaman},
      {-5, 40, 2000, -30, 500, 0, 0, 0, taNone},
      {1, 1, std::numeric_limits<int>::max(), 0, 0, 0, 0, 0, taLahiri},
      {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
       std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 0, 0, 0, taKP},
  };
  for (const BirthData& b : cases) {
    THorosVCL h;
    h.Calculate(b, true);
    if (h.Calculated) ExpectInRange(h);
  }
}

}  // namespace
}  // namespace orvano::horoscope

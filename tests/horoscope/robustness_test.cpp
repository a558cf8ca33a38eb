// Inputs far outside what the window admits: the calculation either succeeds
// with every value in range or ends with Calculated false; never undefined behaviour.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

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

TEST(Robustness, AdmittedInputsAlwaysCalculate) {
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> year(1850, 2100), month(1, 12), day(1, 31), hour(0, 24), minute(0, 59),
      ayanamsa(0, 4);
  std::uniform_real_distribution<double> latitude(-89.9, 89.9), longitude(-180, 180), zone(-14, 14);
  for (int i = 0; i < 3000; ++i) {
    const BirthData b{day(random),       month(random),     year(random), hour(random), minute(random),
                      latitude(random), longitude(random), zone(random), static_cast<TAyanType>(ayanamsa(random))};
    THorosVCL h;
    h.Calculate(b, true);
    ASSERT_TRUE(h.Calculated) << b.Year << '-' << b.Month << '-' << b.Day;
    ExpectInRange(h);
    EXPECT_GT(h.BhimFinal, 0);
  }
}

}  // namespace
}  // namespace orvano::horoscope

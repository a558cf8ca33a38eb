// Dasa balance at the start of a nakshatra, the ascendant's special cases, and
// cusps at polar latitudes.
#include <gtest/gtest.h>

#include "horoscope/horos_vcl.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {
namespace {

TEST(Dasa, MoonAtTheStartOfKetu) {
  WorkingState w;
  w.BirthLongitude[kMoon] = 0.0;
  THorosVCL h;
  CalcVimsottari(w, h, 1, 1, 2000);
  EXPECT_EQ(h.BalDasa, "07Yrs 00Mos 00Days");
  EXPECT_EQ(h.DasaMahaLord[1], "Ke");
  EXPECT_EQ(h.DasaAntarLord[1], "Ke");
  EXPECT_EQ(h.BhimFinal, 63);  // Ketu to Jupiter: seven maha dasas until 75 years have passed
}

TEST(Dasa, NotComputedWithoutFull) {
  THorosVCL h;
  h.Calculate(BirthData{1, 1, 2000, 12, 0, 0, 0, 0, taNone}, false);
  ASSERT_TRUE(h.Calculated);
  EXPECT_EQ(h.BhimFinal, 0);
  EXPECT_EQ(h.BalDasa, "");
  EXPECT_EQ(h.AshtakTable[1][1], "");
}

TEST(Ascendant, EquatorAtSiderealZero) {
  WorkingState w;
  w.ObliquityDegrees = 23.44;
  w.AyanamsaDegrees = 23.5;
  EXPECT_DOUBLE_EQ(AscendantOf(w, 0, 0), 90 - 23.5);  // Lagna at sidereal time 0
  EXPECT_DOUBLE_EQ(AscendantOf(w, 0, 6 - 6), 90 - 23.5);  // midheaven at sidereal time 6
}

TEST(Houses, CuspsStayInRangeAtPolarLatitudes) {
  for (double latitude : {-89.9, -75.0, 66.6, 80.0, 89.9}) {
    for (int hour = 0; hour < 24; hour += 3) {
      THorosVCL h;
      h.Calculate(BirthData{21, 6, 1990, hour, 0, latitude, 10.0, 1.0, taLahiri}, false);
      ASSERT_TRUE(h.Calculated);
      for (int house = 1; house <= 12; ++house) {
        const double cusp = h.Working().HouseCusp[house];
        EXPECT_TRUE(cusp >= 0 && cusp < 360) << latitude << " " << hour << " house " << house << ": " << cusp;
      }
    }
  }
}

TEST(Houses, LagnaRowOfThePlacement) {
  THorosVCL h;
  h.Calculate(BirthData{1, 1, 2000, 12, 0, 0, 0, 0, taNone}, false);
  ASSERT_TRUE(h.Calculated);
  EXPECT_EQ(h.BhavaName[13], "Lagna  ");
  EXPECT_EQ(h.BhavaSignText[13], "1");
  EXPECT_EQ(h.BhavaName[1], "Sun    ");
  EXPECT_EQ(h.CuspText[1], "11\xB0" "22'16\" Aries     ");
  EXPECT_EQ(h.CuspText[9].size(), 20u);
}

}  // namespace
}  // namespace orvano::horoscope

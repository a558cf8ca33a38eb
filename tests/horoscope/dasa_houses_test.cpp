// Dasa balance at the start of a nakshatra, the dates of the dasa list, the
// ascendant's special cases, and cusps at polar latitudes.
#include <gtest/gtest.h>

#include "horoscope/horos_vcl.h"
#include "horoscope/steps.h"
#include "horoscope/vimsottari.h"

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

// "%2.2d/%-2.2d/%4.2d" cut to ten characters: four-digit years and years of
// other lengths, the month 0 that becomes December of the year before, and the
// February days past the 28th that move into March.
TEST(Dasa, DateTextsOfRealYears) {
  const struct {
    double realYear;
    const char* text;
  } cases[] = {
      {1999.5, "06/01/1999"},   {2026.9583333333335, "11/16/2026"}, {1987.1665833333334, "01/30/1987"},
      {1951.2458333333334, "03/01/1951"}, {1000.25, "03/01/1000"}, {9999.75, "09/01/9999"},
      {1000.0, "12/01/ 999"},   {999.5, "06/01/ 999"},              {10000.5, "06/01/1000"},
      {5.5, "06/01/  05"},      {-3.25, "-03/01/ -0"},
  };
  for (const auto& c : cases) EXPECT_EQ(DasaDateText(c.realYear), c.text) << c.realYear;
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

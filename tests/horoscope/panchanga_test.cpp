// Tithi, paksha, nakshatra, yoga and the birth-star attributes for chosen
// positions of the Sun and the Moon.
#include <gtest/gtest.h>

#include "horoscope/horos_vcl.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {
namespace {

THorosVCL PanchangaOf(double sun, double moon) {
  WorkingState w;
  w.BirthLongitude[kSun] = sun;
  w.BirthLongitude[kMoon] = moon;
  THorosVCL h;
  CalcPanchanga(w, h);
  return h;
}

TEST(Panchanga, TithiAndPaksha) {
  const struct {
    double sun, moon;
    const char* tithi;
    int lunarDay;
    const char* paksha;
  } cases[] = {
      {100, 100, "Pratipad", 1, "Sukla  1"},          // new moon
      {100, 280, "Pratipad", 16, "Krishna 16"},       // full opposition
      {100, 279.999, "Purnima", 15, "Sukla 15"},
      {100, 99.999, "Amavasya", 30, "Krishna 30"},
  };
  for (const auto& c : cases) {
    const THorosVCL h = PanchangaOf(c.sun, c.moon);
    EXPECT_EQ(h.Tithi, c.tithi) << c.moon;
    EXPECT_EQ(h.LunarDay, c.lunarDay) << c.moon;
    EXPECT_EQ(h.Paksha, c.paksha) << c.moon;
  }
}

TEST(Panchanga, MoonAtThirtyDegrees) {
  const THorosVCL h = PanchangaOf(330, 30);
  EXPECT_EQ(h.Rashi, "Vrishabha");
  EXPECT_EQ(h.RashiLord, "Venus");
  EXPECT_EQ(h.NakshatraNum, 2);
  EXPECT_EQ(h.Nakshatra, "Krittika");
  EXPECT_EQ(h.NakshatraPada, 2);
  EXPECT_EQ(h.Gana, "Rakhshas");
  EXPECT_EQ(h.Yoga, "Viskumbha");  // M + S = 360 exactly
}

TEST(Panchanga, VishakhaGanaDependsOnTheSign) {
  EXPECT_EQ(PanchangaOf(0, 205).Gana, "Rakhsas");  // Tula
  EXPECT_EQ(PanchangaOf(0, 211).Gana, "Rakshas");  // Vrischika
}

}  // namespace
}  // namespace orvano::horoscope

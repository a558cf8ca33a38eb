// Divisional chart signs of single longitudes, and the Lagna's published sign.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "horoscope/division_rules.h"
#include "horoscope/horos_vcl.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {
namespace {

TEST(Vargas, SignsOfChosenLongitudes) {
  const struct {
    double lambda;
    std::array<int, 7> slots;  // D1, D3, D7, D9, D10, D12, D16
  } cases[] = {
      {0.0, {1, 1, 1, 1, 1, 1, 1}},
      {359.999, {12, 8, 12, 12, 5, 11, 12}},
      {10.0, {1, 5, 3, 4, 4, 5, 6}},     // exactly 10° within the sign is the second third
      {9.9999, {1, 1, 3, 3, 4, 4, 6}},
      {30.0, {2, 2, 8, 10, 10, 2, 5}},
      {45.0, {2, 6, 11, 2, 3, 8, 1}},    // Taurus counts its tenths from Capricorn
  };
  for (const auto& c : cases) {
    THorosVCL h;
    VargaOfBody(h, kSun, c.lambda);
    for (int slot = 1; slot <= 7; ++slot)
      EXPECT_EQ(h.VargaSigns[kSun][slot], c.slots[slot - 1]) << "longitude " << c.lambda << " slot " << slot;
  }
}

// The engine's vargas come from one pass over the classic rules; each slot
// must give what the rule table gives on its own, at part boundaries (and the
// doubles next to them) as anywhere else.
TEST(Vargas, SlotsAgreeWithTheRuleTable) {
  constexpr std::array<int, 7> kSlotDivision = {1, 3, 7, 9, 10, 12, 16};
  std::vector<double> longitudes;
  for (int sixtieth = 0; sixtieth < 360 * 60; ++sixtieth) {
    const double boundary = sixtieth / 60.0;
    longitudes.insert(longitudes.end(), {boundary, std::nextafter(boundary, 0.0), std::nextafter(boundary, 360.0)});
  }
  for (int part = 0; part < 16 * 12; ++part) longitudes.push_back(part * 30.0 / 16);  // sixteenths and twentieths
  for (int part = 0; part < 7 * 12; ++part) longitudes.push_back(part * 30.0 / 7);
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> anywhere(0.0, 360.0);
  for (int i = 0; i < 20000; ++i) longitudes.push_back(anywhere(random));

  for (const double lambda : longitudes) {
    if (!(lambda >= 0 && lambda < 360)) continue;
    THorosVCL h;
    VargaOfBody(h, kMoon, lambda);
    for (std::size_t slot = 0; slot < kSlotDivision.size(); ++slot) {
      const DivisionRule& rule = kDivisionRules[static_cast<std::size_t>(DivisionIndex(kSlotDivision[slot]))];
      ASSERT_EQ(h.VargaSigns[kMoon][slot + 1], DivisionSign(rule, lambda))
          << "longitude " << lambda << " D" << kSlotDivision[slot];
    }
  }
}

TEST(Vargas, LagnaPublishedFromItsRashiSign) {
  THorosVCL h;
  VargaOfBody(h, kLagna, 100.0);
  CalcVargaTables(h);
  EXPECT_EQ(h.Lagna, "Karkata");
  EXPECT_EQ(h.LagnaNum, 4);
  EXPECT_EQ(h.LagnaLord, "Moon");
}

TEST(Vargas, SpareSlotAndRowStayUnset) {
  THorosVCL h;
  h.Calculate(BirthData{15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, taLahiri}, false);
  ASSERT_TRUE(h.Calculated);
  EXPECT_EQ(h.VargaSigns[kSun][8], -1);
  EXPECT_EQ(h.VargaSigns[13][1], -1);
  EXPECT_EQ(h.BodyLongitude[kLagna], h.Working().HouseCusp[1]);
}

}  // namespace
}  // namespace orvano::horoscope

// Each saham formula by day and by night for one chart, the expected
// longitudes worked out by hand from the formulas of Narasimha Rao's saham
// table (Tajaka Neelakanthi), with 30 degrees added where the third point
// does not lie between the other two.
#include <gtest/gtest.h>

#include <string>

#include "analysis/annual/sahams.h"

namespace orvano::analysis::annual {
namespace {

// Lagna Cancer 10 (its lord the Moon), Sun 10, Mercury 35, Venus 50,
// Mars 200, Jupiter 280, Saturn 330, Moon 150 degrees.
SahamChart ChartOf(bool day) {
  SahamChart chart;
  chart.longitude = {100, 10, 35, 50, 200, 280, 330, 150};
  for (int house = 1; house <= 12; ++house) chart.cusp[static_cast<std::size_t>(house)] = 100 + 30 * (house - 1) + 5;
  chart.day = day;
  return chart;
}

struct SahamCase {
  std::string_view name;
  double day;
  double night;
};

class SahamFormula : public ::testing::TestWithParam<SahamCase> {};

double LongitudeOf(const std::vector<Saham>& sahams, std::string_view name) {
  for (const Saham& s : sahams)
    if (s.name == name) return s.longitude;
  ADD_FAILURE() << name << " missing";
  return -1;
}

TEST_P(SahamFormula, DayAndNight) {
  const SahamCase& c = GetParam();
  EXPECT_NEAR(LongitudeOf(SahamsOf(ChartOf(true)), c.name), c.day, 1e-9) << "by day";
  EXPECT_NEAR(LongitudeOf(SahamsOf(ChartOf(false)), c.name), c.night, 1e-9) << "by night";
}

INSTANTIATE_TEST_SUITE_P(
    EverySaham, SahamFormula,
    ::testing::Values(
        SahamCase{"Punya", 240.0, 350.0},
        SahamCase{"Vidya", 350.0, 240.0},
        SahamCase{"Yasas", 170.0, 200.0},
        SahamCase{"Mitra", 120.0, 150.0},
        SahamCase{"Mahatmya", 170.0, 310.0},
        SahamCase{"Asha", 260.0, 330.0},
        SahamCase{"Samartha", 180.0, 50.0},
        SahamCase{"Bhratri", 50.0, 50.0},
        SahamCase{"Gaurava", 170.0, 240.0},
        SahamCase{"Pitri", 60.0, 170.0},
        SahamCase{"Rajya", 60.0, 170.0},
        SahamCase{"Matri", 200.0, 30.0},
        SahamCase{"Putra", 260.0, 330.0},
        SahamCase{"Jeeva", 180.0, 50.0},
        SahamCase{"Karma", 265.0, 325.0},
        SahamCase{"Roga", 50.0, 50.0},
        SahamCase{"Kali", 210.0, 20.0},
        SahamCase{"Sastra", 345.0, 115.0},
        SahamCase{"Bandhu", 15.0, 215.0},
        SahamCase{"Mrityu", 290.0, 290.0},
        SahamCase{"Paradesa", 190.0, 190.0},
        SahamCase{"Artha", 220.0, 220.0},
        SahamCase{"Paradara", 170.0, 60.0},
        SahamCase{"Vanika", 215.0, 15.0},
        SahamCase{"Karyasiddhi", 160.0, 245.0},
        SahamCase{"Vivaha", 210.0, 20.0},
        SahamCase{"Santapa", 70.0, 100.0},
        SahamCase{"Sraddha", 340.0, 250.0},
        SahamCase{"Preeti", 240.0, 240.0},
        SahamCase{"Jadya", 265.0, 195.0},
        SahamCase{"Vyapara", 330.0, 260.0},
        SahamCase{"Satru", 330.0, 260.0},
        SahamCase{"Jalapatana", 235.0, 355.0},
        SahamCase{"Bandhana", 10.0, 80.0},
        SahamCase{"Apamrityu", 240.0, 240.0},
        SahamCase{"Labha", 90.0, 90.0},
        // The Lagna's lord is the Moon itself: Moon - Moon + Lagna, a sign added either way.
        SahamCase{"Manmatha", 130.0, 130.0},
        SahamCase{"Prasava", 345.0, 245.0}),
    [](const ::testing::TestParamInfo<SahamCase>& param) { return std::string(param.param.name); });

TEST(Sahams, EveryRowOfTheTableIsTested) { EXPECT_EQ(SahamNames().size(), 38u); }

// With Mars the Lagna's lord, Samartha is Jupiter - Mars + Lagna.
TEST(Sahams, SamarthaWhenMarsRulesTheLagna) {
  SahamChart chart = ChartOf(true);
  chart.longitude[0] = 10;  // Aries 10
  // The Lagna lies outside the arc from Mars to Jupiter: a sign is added.
  EXPECT_NEAR(LongitudeOf(SahamsOf(chart), "Samartha"), 280 - 200 + 10 + 30, 1e-9);
}

// The two readings of "the house" and of the added sign are choices.
TEST(Sahams, VariantsChangeOnlyWhatTheyName) {
  SahamOptions cusps;
  cusps.house = SahamHouse::ChartCusp;
  // Artha: the 2nd cusp (135, in Leo) - its lord the Sun (10) + the Lagna.
  EXPECT_NEAR(LongitudeOf(SahamsOf(ChartOf(true), cusps), "Artha"), 225.0, 1e-9);
  SahamOptions plain;
  plain.addSignWhenOutside = false;
  // Punya by night, Sun - Moon + Lagna: 10 - 150 + 100 without the added sign.
  EXPECT_NEAR(LongitudeOf(SahamsOf(ChartOf(false), plain), "Punya"), 320.0, 1e-9);
}

}  // namespace
}  // namespace orvano::analysis::annual

// Houses near the poles, where the classic cusps can run backwards through
// some quadrants: those cusps are set aside for Equal houses from the
// ascendant with a note, wherever a body's house is read (the house systems,
// the significators, the comparison of two charts).
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/compare.h"
#include "analysis/house_systems.h"
#include "analysis/kp_tables.h"
#include "calculated_horoscope.h"

namespace orvano::analysis {
namespace {

using horoscope::BirthData;
using horoscope::THorosVCL;

Cusps EqualFrom(double first) {
  Cusps cusps{};
  for (std::size_t i = 0; i < 12; ++i) cusps[i] = std::fmod(first + 30.0 * static_cast<double>(i), 360.0);
  return cusps;
}

TEST(CuspOrder, OnlyCuspsThatGoOnceRoundForwardAreInOrder) {
  struct Case {
    const char* name;
    Cusps cusps;
    bool inOrder;
  };
  Cusps twoAtOnePlace = EqualFrom(0);
  twoAtOnePlace[4] = twoAtOnePlace[3];
  Cusps notANumber = EqualFrom(0);
  notANumber[5] = std::nan("");
  const Case cases[] = {
      {"equal from 0 Aries", EqualFrom(0), true},
      {"across 0 Aries", EqualFrom(350), true},
      {"two at one place", twoAtOnePlace, true},
      // The classic cusps at 78.2 N, 2000-01-01 12:00 zone 1: houses 1 to 4
      // and 7 to 10 run backwards.
      {"classic at 78.2 N",
       {145.3647, 122.3323, 99.3000, 76.2677, 159.3000, 242.3323, 325.3647, 302.3323, 279.3000, 256.2677, 339.3000,
        62.3323},
       false},
      {"backwards", {330, 300, 270, 240, 210, 180, 150, 120, 90, 60, 30, 0}, false},
      {"all at one place", {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, false},
      {"twice round", {0, 60, 120, 180, 240, 300, 0, 60, 120, 180, 240, 300}, false},
      {"not a number", notANumber, false},
  };
  for (const Case& c : cases) EXPECT_EQ(CuspsRunInOrder(c.cusps), c.inOrder) << c.name;
}

struct PolarCase {
  const char* name;
  BirthData birth;
  HouseSystem requested;
  HouseSystem used;
  const char* note;
};

constexpr BirthData kLongyearbyen{1, 1, 2000, 12, 0, 78.2, 15.6, 1.0, horoscope::taStdAyan};
constexpr BirthData kDelhi{15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, horoscope::taLahiri};
constexpr BirthData kTromso{15, 8, 1947, 12, 0, 69.65, 18.96, 1.0, horoscope::taLahiri};

const PolarCase kPolarCases[] = {
    {"PorphyryAtLongyearbyen", kLongyearbyen, HouseSystem::Porphyry, HouseSystem::Equal,
     "Porphyry houses are not defined in order at latitude 78.20; Equal houses from the ascendant are shown "
     "instead"},
    {"SripatiAtLongyearbyen", kLongyearbyen, HouseSystem::Sripati, HouseSystem::Equal,
     "Sripati houses are not defined in order at latitude 78.20; Equal houses from the ascendant are shown "
     "instead"},
    {"PlacidusAtLongyearbyen", kLongyearbyen, HouseSystem::Placidus, HouseSystem::Equal,
     "Placidus houses are undefined at latitude 78.20 (beyond the polar circles) and Porphyry houses are not "
     "defined in order there; Equal houses from the ascendant are shown instead"},
    {"KochAtLongyearbyen", kLongyearbyen, HouseSystem::Koch, HouseSystem::Equal,
     "Koch houses are undefined at latitude 78.20 (beyond the polar circles) and Porphyry houses are not "
     "defined in order there; Equal houses from the ascendant are shown instead"},
    {"EqualAtLongyearbyen", kLongyearbyen, HouseSystem::Equal, HouseSystem::Equal, ""},
    {"WholeSignAtLongyearbyen", kLongyearbyen, HouseSystem::WholeSign, HouseSystem::WholeSign, ""},
    {"PlacidusAtTromso", kTromso, HouseSystem::Placidus, HouseSystem::Porphyry,
     "Placidus houses are undefined at latitude 69.65 (beyond the polar circles); Porphyry houses are shown "
     "instead"},
    {"PorphyryAtTromso", kTromso, HouseSystem::Porphyry, HouseSystem::Porphyry, ""},
    {"PorphyryAtDelhi", kDelhi, HouseSystem::Porphyry, HouseSystem::Porphyry, ""},
    {"PlacidusAtDelhi", kDelhi, HouseSystem::Placidus, HouseSystem::Placidus, ""},
};

class PolarHouses : public testing::TestWithParam<PolarCase> {};

TEST_P(PolarHouses, CuspsRunInOrderOrGiveWayToEqualHousesWithANote) {
  const PolarCase& c = GetParam();
  const THorosVCL h = CalculatedHoroscope(c.birth, false);
  const HouseCusps houses = HouseCuspsOf(h, c.requested);
  EXPECT_EQ(houses.requested, c.requested);
  EXPECT_EQ(houses.system, c.used);
  EXPECT_EQ(houses.note, c.note);
  EXPECT_TRUE(CuspsRunInOrder(houses.cusps));
  const double lagna = h.Working().HouseCusp[1];
  for (std::size_t i = 0; i < 12; ++i) {
    if (c.used == HouseSystem::Equal) {
      EXPECT_NEAR(std::remainder(houses.cusps[i] - lagna - 30.0 * static_cast<double>(i), 360.0), 0, 1e-9) << i;
    } else if (c.used == HouseSystem::Porphyry) {
      EXPECT_EQ(houses.cusps[i], h.Working().HouseCusp[i + 1]) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PolarAndNormalLatitudes, PolarHouses, testing::ValuesIn(kPolarCases),
                         [](const testing::TestParamInfo<PolarCase>& p) { return std::string(p.param.name); });

TEST(PolarHouses, BodiesFallInTheirEqualHouses) {
  // Lagna 145.365° (25°21' Leo): Equal houses of 30° from there. The Sun at
  // 256.48° is 111.1° on, in the 4th; the Moon at 198.96°, 53.6° on, in the
  // 2nd; Jupiter at 1.39°, 216.0° on, in the 8th.
  const THorosVCL h = CalculatedHoroscope(kLongyearbyen, false);
  const HouseCusps houses = HouseCuspsOf(h, HouseSystem::Porphyry);
  EXPECT_EQ(HouseOf(houses, h.BodyLongitude[horoscope::kSun]), 4);
  EXPECT_EQ(HouseOf(houses, h.BodyLongitude[horoscope::kMoon]), 2);
  EXPECT_EQ(HouseOf(houses, h.BodyLongitude[horoscope::kJupiter]), 8);
  const auto significators = SignificatorsOf(h, houses);
  EXPECT_TRUE(significators[3][1].Contains(horoscope::kSun));
  EXPECT_FALSE(significators[0][1].Contains(horoscope::kSun));

  const ChartComparison comparison = CompareCharts(h, h);
  EXPECT_EQ(comparison.HouseNote, houses.note);
  for (const ValuePair& value : comparison.Bodies[horoscope::kSun].Values) {
    if (value.Name == "House") {
      EXPECT_EQ(value.A, "4");
    }
  }
}

// Every system at latitudes from the polar circles to the poles, every half
// hour of sidereal time: twelve finite cusps in [0, 360) in order, and a note
// exactly when the system asked for was not used.
TEST(PolarHouses, EverySystemGivesOrderedCuspsUpToThePoles) {
  for (const double latitude : {-89.9, -85.0, -78.2, -70.0, -66.6, 66.6, 70.0, 78.2, 85.0, 89.9}) {
    for (int halfHour = 0; halfHour < 48; ++halfHour) {
      const BirthData birth{21, 6, 2000, halfHour / 2, (halfHour % 2) * 30, latitude, 0.0, 0.0, horoscope::taLahiri};
      const THorosVCL h = CalculatedHoroscope(birth, false);
      for (int s = 0; s < kHouseSystemCount; ++s) {
        const HouseCusps houses = HouseCuspsOf(h, static_cast<HouseSystem>(s));
        const std::string where = std::string(HouseSystemName(houses.requested)) + " latitude " +
                                  std::to_string(latitude) + " half hour " + std::to_string(halfHour);
        for (const double cusp : houses.cusps) ASSERT_TRUE(cusp >= 0 && cusp < 360) << where;
        EXPECT_TRUE(CuspsRunInOrder(houses.cusps)) << where;
        EXPECT_EQ(houses.note.empty(), houses.system == houses.requested) << where << ": " << houses.note;
      }
    }
  }
}

}  // namespace
}  // namespace orvano::analysis

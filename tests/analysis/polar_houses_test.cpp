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

// The classic Lagna is the ecliptic point on the eastern horizon, the
// ascendant of spherical astronomy (atan2 of cos RAMC and
// −(sin RAMC cos ε + tan φ sin ε)), at every latitude short of the poles and
// at every quarter hour of sidereal time, inside the polar circles too.
TEST(ClassicLagna, IsThePointRisingInTheEastAtEveryLatitude) {
  for (int latitude = -89; latitude <= 89; ++latitude) {
    for (int quarter = 0; quarter < 96; ++quarter) {
      const BirthData birth{5, 1, 1990, quarter / 4, (quarter % 4) * 15, static_cast<double>(latitude), 0.0, 0.0,
                            horoscope::taNone};
      const THorosVCL h = CalculatedHoroscope(birth, false);
      const horoscope::WorkingState& w = h.Working();
      const double rising = TropicalAscendant(15 * w.SiderealHours, w.PlaceLatitude, w.ObliquityDegrees);
      ASSERT_NEAR(std::remainder(h.BodyLongitude[horoscope::kLagna] - rising, 360.0), 0, 1e-6)
          << "latitude " << latitude << ", " << birth.Hour << ':' << birth.Minute;
    }
  }
}

// A user's example at 66 S, just outside the southern polar circle:
// 1990-01-05 22:00 zone 0, no ayanamsa. The point rising in the east is
// 88.576 (the setting point 268.576 was taken before); Placidus agrees on
// cusp 1, and Porphyry and Sripati run in order and need no Equal houses.
TEST(ClassicLagna, At66SouthPorphyryAndSripatiStartFromTheRisingPoint) {
  const THorosVCL h = CalculatedHoroscope(BirthData{5, 1, 1990, 22, 0, -66.0, 0.0, 0.0, horoscope::taNone}, false);
  EXPECT_NEAR(h.BodyLongitude[horoscope::kLagna], 88.576, 5e-4);
  EXPECT_NEAR(HouseCuspsOf(h, HouseSystem::Placidus).cusps[0], h.BodyLongitude[horoscope::kLagna], 1e-6);
  for (const HouseSystem system : {HouseSystem::Porphyry, HouseSystem::Sripati}) {
    const HouseCusps houses = HouseCuspsOf(h, system);
    EXPECT_EQ(houses.system, system) << houses.note;
    EXPECT_EQ(houses.note, "");
    EXPECT_EQ(houses.cusps[0], h.BodyLongitude[horoscope::kLagna]);
  }
}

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

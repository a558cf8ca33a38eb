// The house systems: Placidus, Koch and Campanus against the Swiss Ephemeris
// (Astrodienst, swe_houses_armc) as oracle, Equal, Whole Sign and Sripati
// worked by hand on the J2000 example, the fallback beyond the polar
// circles, and the order of the cusps everywhere between 66°S and 66°N.
#include <gtest/gtest.h>

#include <cmath>

#include "calculated_horoscope.h"
#include "analysis/house_systems.h"

extern "C" {
#include <swephexp.h>
}

namespace orvano::analysis {
namespace {

using horoscope::BirthData;
using horoscope::THorosVCL;

THorosVCL Calculated(const BirthData& birth) { return CalculatedHoroscope(birth, false); }

double Gap(double from, double to) { return std::fmod(std::fmod(to - from, 360.0) + 360.0, 360.0); }

struct OracleCase {
  const char* name;
  char code;  // the oracle's letter for the system
  std::optional<Cusps> (*cusps)(double, double, double);
};

class QuadrantOracle : public testing::TestWithParam<OracleCase> {};

TEST_P(QuadrantOracle, AgreesEverywhereBetweenThePolarCircles) {
  const OracleCase& c = GetParam();
  constexpr double kObliquity = 23.4392815;
  for (double latitude = -66; latitude <= 66; latitude += 5.5) {
    for (double ramc = 0; ramc < 360; ramc += 7.5) {
      double expected[13];
      double angles[10];
      swe_houses_armc(ramc, latitude, kObliquity, c.code, expected, angles);
      const auto cusps = c.cusps(ramc, latitude, kObliquity);
      ASSERT_TRUE(cusps.has_value()) << c.name << " latitude " << latitude << " ramc " << ramc;
      for (int house = 1; house <= 12; ++house)
        EXPECT_NEAR(std::remainder((*cusps)[static_cast<std::size_t>(house - 1)] - expected[house], 360.0), 0, 1e-5)
            << c.name << " house " << house << " latitude " << latitude << " ramc " << ramc;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Systems, QuadrantOracle,
                         testing::Values(OracleCase{"Placidus", 'P', PlacidusCusps},
                                         OracleCase{"Koch", 'K', KochCusps},
                                         OracleCase{"Campanus", 'C', CampanusCusps}),
                         [](const testing::TestParamInfo<OracleCase>& p) { return std::string(p.param.name); });

TEST(QuadrantHouses, OnTheEquatorAllThreeDivideTheEquatorEqually) {
  // At latitude 0 every semi-arc is 90° and the prime vertical is the
  // equator, so cusp 11 has right ascension RAMC + 30°: for RAMC 0 and
  // obliquity 23.4392815°, tan λ = tan 30° / cos ε = 0.629277, λ = 32.18126°.
  for (const auto system : {PlacidusCusps, KochCusps, CampanusCusps}) {
    const Cusps cusps = *system(0, 0, 23.4392815);
    EXPECT_NEAR(cusps[10], 32.18126, 1e-5);
    EXPECT_NEAR(cusps[9], 0, 1e-12);
    EXPECT_NEAR(cusps[0], 90, 1e-12);
  }
}

TEST(HouseSystems, EqualWholeSignAndSripatiOfTheJ2000Chart) {
  // Lagna 11.3711° Aries; Porphyry cusps 11.371, 40.784, 70.196, 99.609 ...
  const THorosVCL h = Calculated({1, 1, 2000, 12, 0, 0.0, 0.0, 0.0, horoscope::taNone});
  const double lagna = h.Working().HouseCusp[1];
  const HouseCusps equal = HouseCuspsOf(h, HouseSystem::Equal);
  const HouseCusps whole = HouseCuspsOf(h, HouseSystem::WholeSign);
  const HouseCusps sripati = HouseCuspsOf(h, HouseSystem::Sripati);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_NEAR(equal.cusps[i], std::fmod(lagna + 30.0 * static_cast<double>(i), 360), 1e-9) << i;
    EXPECT_DOUBLE_EQ(whole.cusps[i], 30.0 * static_cast<double>(i)) << i;
    EXPECT_DOUBLE_EQ(sripati.cusps[i], h.Working().HouseCusp[i + 1]) << i;
  }
  // The first house of Sripati begins halfway between the 12th middle
  // (340.784°) and the Lagna (11.371°): 356.077°, across 0° Aries; the
  // second halfway between 11.371° and 40.784°: 26.077°.
  EXPECT_NEAR(sripati.starts[0], 356.0775, 1e-3);
  EXPECT_NEAR(sripati.starts[1], 26.0775, 1e-3);
  EXPECT_EQ(HouseOf(sripati, 358.0), 1);
  EXPECT_EQ(HouseOf(sripati, 27.0), 2);
  EXPECT_EQ(HouseOf(HouseCuspsOf(h, HouseSystem::Porphyry), 27.0), 1);
}

TEST(HouseSystems, BeyondThePolarCirclesPlacidusAndKochFallBackToPorphyry) {
  const THorosVCL h = Calculated({15, 8, 1947, 12, 0, 70.0, 25.0, 2.0, horoscope::taLahiri});
  for (const auto system : {HouseSystem::Placidus, HouseSystem::Koch}) {
    const HouseCusps houses = HouseCuspsOf(h, system);
    EXPECT_EQ(houses.requested, system);
    EXPECT_EQ(houses.system, HouseSystem::Porphyry);
    EXPECT_NE(houses.note.find("undefined at latitude 70.00"), std::string::npos) << houses.note;
    for (std::size_t i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(houses.cusps[i], h.Working().HouseCusp[i + 1]);
  }
  const HouseCusps campanus = HouseCuspsOf(h, HouseSystem::Campanus);
  EXPECT_EQ(campanus.system, HouseSystem::Campanus);
  EXPECT_TRUE(campanus.note.empty());
}

TEST(HouseSystems, NamesReadBack) {
  for (int i = 0; i < kHouseSystemCount; ++i) {
    const auto system = static_cast<HouseSystem>(i);
    EXPECT_EQ(HouseSystemFromText(HouseSystemName(system)), system);
  }
  EXPECT_EQ(HouseSystemFromText("whole-sign"), HouseSystem::WholeSign);
  EXPECT_EQ(HouseSystemFromText("PLACIDUS"), HouseSystem::Placidus);
  EXPECT_FALSE(HouseSystemFromText("regiomontanus").has_value());
  EXPECT_FALSE(HouseSystemFromText("").has_value());
}

// Every system, at every latitude from 66°S to 66°N and every quarter hour of
// sidereal time: twelve cusps in [0, 360), each ahead of the one before by
// less than half a circle, going once round; cusp 1 is the engine's Lagna.
// Near 66°S, for about half an hour of sidereal time, the engine's classic
// Lagna is the setting point instead of the rising one; its Porphyry cusps
// (and Sripati's, taken from them) are then mostly out of order and give way
// to Equal houses, while the other systems stay sound. Those few charts are
// left out of the check that cusp 1 is the rising point.
TEST(HouseSystems, CuspsInOrderEverywhereBetweenThePolarCircles) {
  for (int latitude = -66; latitude <= 66; latitude += 3) {
    for (int quarter = 0; quarter < 96; ++quarter) {
      const BirthData birth{21, 3, 2000, quarter / 4, (quarter % 4) * 15, static_cast<double>(latitude), 0.0, 0.0,
                            horoscope::taLahiri};
      const THorosVCL h = Calculated(birth);
      const horoscope::WorkingState& w = h.Working();
      const double rising = TropicalAscendant(15 * w.SiderealHours, w.PlaceLatitude, w.ObliquityDegrees);
      const bool classicLagnaRises = std::fabs(std::remainder(w.HouseCusp[1] - rising, 360.0)) < 1e-6;
      for (int s = 0; s < kHouseSystemCount; ++s) {
        const auto requested = static_cast<HouseSystem>(s);
        const HouseCusps houses = HouseCuspsOf(h, requested);
        const bool fromClassicCusps = requested == HouseSystem::Porphyry || requested == HouseSystem::Sripati;
        if (!classicLagnaRises && fromClassicCusps && houses.system == HouseSystem::Equal) {
          EXPECT_FALSE(houses.note.empty());
        } else {
          ASSERT_EQ(houses.system, requested) << houses.note;
        }
        double round = 0;
        for (std::size_t i = 0; i < 12; ++i) {
          const double cusp = houses.cusps[i];
          ASSERT_TRUE(cusp >= 0 && cusp < 360) << HouseSystemName(houses.system) << " cusp " << i + 1 << " " << cusp;
          const double gap = Gap(cusp, houses.cusps[(i + 1) % 12]);
          EXPECT_TRUE(gap > 0 && gap < 180) << HouseSystemName(houses.system) << " latitude " << latitude
                                            << " quarter " << quarter << " cusp " << i + 1;
          round += gap;
        }
        EXPECT_NEAR(round, 360, 1e-6) << HouseSystemName(houses.system);
        if (!classicLagnaRises) continue;
        EXPECT_NEAR(std::remainder(houses.cusps[0] - w.HouseCusp[1], 360.0), 0,
                    houses.system == HouseSystem::WholeSign ? 30 : 1e-6)
            << HouseSystemName(houses.system) << " latitude " << latitude << " quarter " << quarter;
      }
    }
  }
}

}  // namespace
}  // namespace orvano::analysis

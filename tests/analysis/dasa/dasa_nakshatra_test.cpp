// The nakshatra dasas at the boundaries of a star: the lord running at birth
// and the balance of its maha dasa, for the Moon at the first and last arc
// second of a star and at published worked examples; then the order of the
// maha dasas and the division of a maha dasa.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "analysis/dasa/dasa_catalogue.h"

namespace orvano::analysis::dasa {
namespace {

constexpr double kArcSecond = 1.0 / 3600;
constexpr double kStar = 360.0 / 27;

ChartFacts MoonAt(double moon) {
  ChartFacts facts;
  facts.longitude[7] = moon;
  return facts;
}

struct BirthLordCase {
  const char* name;
  const char* system;
  double moon;
  const char* lord;
  double balanceYears;
};

void PrintTo(const BirthLordCase& c, std::ostream* os) { *os << c.name; }

class BirthLord : public ::testing::TestWithParam<BirthLordCase> {};

TEST_P(BirthLord, FirstMahaDasaAndItsBalance) {
  const BirthLordCase& c = GetParam();
  const DasaSystem* system = DasaSystemNamed(c.system);
  ASSERT_NE(system, nullptr);
  const std::vector<DasaPeriod> mahas = system->MahaDasas(MoonAt(c.moon));
  ASSERT_FALSE(mahas.empty());
  EXPECT_EQ(mahas.front().lordName, c.lord);
  EXPECT_LE(mahas.front().start, 0.0);
  EXPECT_NEAR(mahas.front().end, c.balanceYears, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Stars, BirthLord,
    ::testing::Values(
        BirthLordCase{"VimsottariFirstArcSecondOfAshwini", "vimsottari", kArcSecond, "Ketu",
                      7 * (1 - kArcSecond / kStar)},
        BirthLordCase{"VimsottariLastArcSecondOfAshwini", "vimsottari", kStar - kArcSecond, "Ketu",
                      7 * kArcSecond / kStar},
        BirthLordCase{"VimsottariStartOfBharani", "vimsottari", kStar, "Venus", 20},
        BirthLordCase{"VimsottariLastArcSecondOfRevati", "vimsottari", 360 - kArcSecond, "Mercury",
                      17 * kArcSecond / kStar},
        // Worked example: the Moon at 8s 19°55' in Purva Ashadha gives Siddha
        // with 3 years 6 months 16 days to run (prachinaastrology.com, "Yogini
        // dasha calculation", 2020): 7 years × 405' / 800'.
        BirthLordCase{"YoginiPurvaAshadhaWorkedExample", "yogini", 259 + 55.0 / 60, "Venus", 7 * 405.0 / 800},
        BirthLordCase{"YoginiAshwiniIsBhramari", "yogini", 0, "Mars", 4},
        BirthLordCase{"YoginiRevatiIsUlka", "yogini", 26 * kStar, "Saturn", 6},
        // Ashtottari's Rahu rules Uttara Bhadrapada, Revati, Ashwini and
        // Bharani: at the start of Ashwini half of his 12 years are gone.
        BirthLordCase{"AshtottariStartOfAshwini", "ashtottari", 0, "Rahu", 6},
        BirthLordCase{"AshtottariStartOfArdra", "ashtottari", 5 * kStar, "Sun", 6},
        BirthLordCase{"AshtottariStartOfAbhijit", "ashtottari", 20.75 * kStar, "Saturn", 5},
        BirthLordCase{"AshtottariLastArcSecondBeforeAbhijit", "ashtottari", 20.75 * kStar - kArcSecond, "Saturn",
                      5 + 2.5 * kArcSecond / (0.75 * kStar)},
        BirthLordCase{"AshtottariStartOfShravanaAfterAbhijit", "ashtottari", (21 + 1.0 / 15) * kStar, "Saturn",
                      2.5},
        // Counted from Pushya, Ashlesha is the second star: Mars.
        BirthLordCase{"ShodasottariAshlesha", "shodasottari", 8 * kStar, "Mars", 12},
        BirthLordCase{"DwadasottariRevatiCountsOne", "dwadasottari", 26 * kStar, "Sun", 7},
        BirthLordCase{"DwadasottariAshwiniCountsTwentySeven", "dwadasottari", 0, "Ketu", 11},
        BirthLordCase{"PanchottariAnuradha", "panchottari", 16 * kStar, "Sun", 12},
        BirthLordCase{"ShatabdikaRevati", "shatabdika", 26 * kStar, "Sun", 5},
        BirthLordCase{"ShatabdikaAshwini", "shatabdika", 0, "Moon", 5},
        BirthLordCase{"ChaturashitiSwati", "chaturashiti-sama", 14 * kStar, "Sun", 12},
        BirthLordCase{"DwisaptatiMula", "dwisaptati-sama", 18 * kStar, "Sun", 9},
        BirthLordCase{"ShashtihayaniMiddleOfBharani", "shashtihayani", 1.5 * kStar, "Jupiter", 5},
        BirthLordCase{"ShashtihayaniAbhijitStartsSaturn", "shashtihayani", 20.75 * kStar, "Saturn", 6},
        BirthLordCase{"ShatTrimsaShravana", "shat-trimsa-sama", 21 * kStar, "Moon", 1}),
    [](const ::testing::TestParamInfo<BirthLordCase>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(MahaDasaOrder, YoginiRunsOnThroughItsCycleForALife) {
  const std::vector<DasaPeriod> mahas = DasaSystemNamed("yogini")->MahaDasas(MoonAt(259 + 55.0 / 60));
  const std::vector<std::string_view> expected = {"Siddha", "Sankata", "Mangala", "Pingala",
                                                  "Dhanya", "Bhramari", "Bhadrika", "Ulka", "Siddha"};
  ASSERT_GE(mahas.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(mahas[i].alias, expected[i]) << i;
  EXPECT_GE(mahas.back().end, kLifeYears);
  EXPECT_LT(mahas[mahas.size() - 2].end, kLifeYears);
}

TEST(MahaDasaOrder, VimsottariAntarDasasStartWithTheMahaLord) {
  const std::vector<DasaPeriod> tree = BuildDasaTree(*DasaSystemNamed("vimsottari"), MoonAt(0), 2);
  const DasaPeriod& jupiter = tree.at(6);
  ASSERT_EQ(jupiter.lordName, "Jupiter");
  const std::vector<std::string_view> order = {"Jupiter", "Saturn", "Mercury", "Ketu", "Venus",
                                               "Sun",     "Moon",   "Mars",    "Rahu"};
  ASSERT_EQ(jupiter.periods.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(jupiter.periods[i].lordName, order[i]);
  // Jupiter / Saturn: 16 × 19 / 120 years.
  EXPECT_NEAR(jupiter.periods[1].Years(), 16.0 * 19 / 120, 1e-12);
}

TEST(Running, BirthAtTheStartOfAStarIsTheFirstPeriodOfEveryLevel) {
  const std::vector<DasaPeriod> running = RunningDasa(*DasaSystemNamed("vimsottari"), MoonAt(kStar), 5, 0.0);
  ASSERT_EQ(running.size(), 5u);
  for (const DasaPeriod& period : running) {
    EXPECT_EQ(period.lordName, "Venus");
    EXPECT_EQ(period.start, 0.0);
  }
}

TEST(Running, AtTheEndOfAnAntarTheNextRuns) {
  const DasaSystem& system = *DasaSystemNamed("vimsottari");
  const std::vector<DasaPeriod> tree = BuildDasaTree(system, MoonAt(kStar), 2);
  const double boundary = tree.front().periods.front().end;  // Venus / Venus ends, Venus / Sun begins
  const std::vector<DasaPeriod> running = RunningDasa(system, MoonAt(kStar), 2, boundary);
  ASSERT_EQ(running.size(), 2u);
  EXPECT_EQ(running[1].lordName, "Sun");
}

}  // namespace
}  // namespace orvano::analysis::dasa

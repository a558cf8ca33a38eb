// The year's dasas: both fill the year exactly, in their order, with the
// sub-periods filling each period.
#include <gtest/gtest.h>

#include "analysis/annual/annual_dasas.h"
#include "horoscope/types.h"

namespace orvano::analysis::annual {
namespace {

using namespace horoscope;

const YearSpan kYear{{2000, 3, 8, 4, 41, 21}, 365.25};

void ExpectFillsTheYear(const std::vector<DasaPeriod>& periods, bool subStartsWithLord = true) {
  ASSERT_FALSE(periods.empty());
  EXPECT_EQ(SecondsBetween(periods.front().start, kYear.start), 0);
  double total = 0;
  for (std::size_t i = 0; i < periods.size(); ++i) {
    total += periods[i].days;
    if (i > 0) {
      EXPECT_EQ(SecondsBetween(periods[i - 1].end, periods[i].start), 0);
    }
    double sub = 0;
    for (const DasaPeriod& s : periods[i].sub) sub += s.days;
    EXPECT_NEAR(sub, periods[i].days, 1e-9) << i;
    if (subStartsWithLord) {
      EXPECT_EQ(periods[i].sub.front().lord, periods[i].lord) << i;
    }
  }
  EXPECT_NEAR(total, kYear.days, 1e-9);
}

// The natal Moon 1° into Krittika (the Sun's nakshatra, a 27th of its span
// elapsed... 1° of 13°20′): at 33 completed years, Krittika (3) + 33 − 2 =
// 34, remainder 7 of 9 in the order from the Sun: Mercury first.
TEST(MuddaDasa, FirstLordAdvancesByTheCompletedYears) {
  const double moon = 2 * 360.0 / 27 + 1.0;
  const auto periods = MuddaDasa(moon, 33, kYear);
  ExpectFillsTheYear(periods);
  EXPECT_EQ(periods.front().lord, kMercury);
  // Its balance: 17/120 of the year less the elapsed 1/13.33 of it.
  EXPECT_NEAR(periods.front().days, 365.25 * 17 / 120 * (1 - 1.0 / (40.0 / 3)), 1e-9);
  // Ten periods: the first lord returns at the end with the part elapsed.
  ASSERT_EQ(periods.size(), 10u);
  EXPECT_EQ(periods.back().lord, kMercury);
  EXPECT_EQ(MuddaDasa(moon, 0, kYear).front().lord, kSun);
}

TEST(PatyayiniDasa, PeriodsByPatyamsaInOrderOfKrishamsa) {
  // Krishamsas: Lagna 20, Sun 5, Mercury 10, Venus 25, Mars 0 + 360 (0), Jupiter 15, Saturn 28, Moon 12.
  const std::array<double, 8> longitudes = {50, 65, 100, 145, 0, 225, 298, 342};
  const auto periods = PatyayiniDasa(longitudes, kYear);
  ExpectFillsTheYear(periods);
  // Mars's Patyamsa is 0: no period of its own.
  const std::array<int, 7> order = {kSun, kMercury, kMoon, kJupiter, kLagna, kVenus, kSaturn};
  ASSERT_EQ(periods.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(periods[i].lord, order[i]) << i;
  EXPECT_NEAR(periods[0].days, 365.25 * 5 / 28, 1e-9);
  EXPECT_NEAR(periods[2].days, 365.25 * 2 / 28, 1e-9);  // Moon 12 after Mercury 10
}

TEST(NarayanaOfYear, TwelveSignDasasShareTheYear) {
  const std::array<double, 10> longitudes = {280, 323.8, 300, 10, 290, 25, 35, 200, 100, 280};
  const auto periods = NarayanaOfYear(longitudes, kYear);
  // Each sign's sub-periods begin with the sign holding its lord, not the sign itself.
  ExpectFillsTheYear(periods, false);
  EXPECT_LE(periods.size(), 12u);
  for (const DasaPeriod& p : periods) {
    EXPECT_GE(p.lord, 1);
    EXPECT_LE(p.lord, 12);
    EXPECT_FALSE(p.name.empty());
    EXPECT_EQ(p.sub.size(), 12u);
  }
}

}  // namespace
}  // namespace orvano::analysis::annual

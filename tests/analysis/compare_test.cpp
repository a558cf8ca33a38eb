// Two charts of one birth compared: differences across 0° Aries, dasa dates
// on the dasa calendar, and what is marked as differing.
#include "analysis/compare.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "calculated_horoscope.h"

namespace orvano::analysis {
namespace {

TEST(ChartComparison, ArcSecondsTakeTheShortWayRound) {
  struct Case {
    double a, b, arcSeconds;
  };
  const Case cases[] = {
      {10.0, 10.5, 1800.0}, {10.5, 10.0, -1800.0}, {359.99, 0.01, 72.0},
      {0.01, 359.99, -72.0}, {0.0, 180.0, 648000.0}, {180.0, 0.0, 648000.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(ArcSecondsFromTo(c.a, c.b), c.arcSeconds, 1e-6) << c.a << " " << c.b;
}

TEST(ChartComparison, DasaDatesCountOnTheDasaCalendar) {
  EXPECT_EQ(DasaDateDays("09/12/1965"), 1965LL * 360 + 8 * 30 + 11);
  EXPECT_EQ(*DasaDateDays("01/01/2000") - *DasaDateDays("12/30/1999"), 1);
  for (const char* text : {"", "Balance", "13/01/2000", "09/31/1965", "09/12", "09/12/1965x", "00/01/2000"})
    EXPECT_FALSE(DasaDateDays(text)) << text;
}

TEST(ChartComparison, MarksWhatTheOtherEphemerisChanges) {
  const horoscope::BirthData birth{15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, horoscope::taLahiri};
  const horoscope::THorosVCL classic = CalculatedHoroscope(birth, true);
  const auto same = CompareCharts(classic, classic);
  EXPECT_EQ(same.DifferingValues, 0);
  EXPECT_TRUE(std::ranges::all_of(same.Bodies, [](const BodyComparison& b) { return b.DifferenceArcSeconds == 0; }));

  horoscope::THorosVCL precise;
  precise.Calculate(birth, true, {horoscope::EphemerisKind::Precise});
  ASSERT_TRUE(precise.Calculated) << precise.FailureReason;
  const auto comparison = CompareCharts(classic, precise);
  const BodyComparison& moon = comparison.Bodies[7];
  EXPECT_NEAR(moon.DifferenceArcSeconds, -56.5, 0.1);
  // A 56" earlier Moon shifts the dasa dates by eight days, every maha dasa.
  EXPECT_TRUE(comparison.Balance.Differs());
  ASSERT_FALSE(comparison.Dasa.empty());
  EXPECT_EQ(comparison.Dasa.front().ShiftDays, 8);
  EXPECT_GT(comparison.DifferingValues, 0);
}

}  // namespace
}  // namespace orvano::analysis

// Day count, time base and the five ayanamsas.
#include <gtest/gtest.h>

#include "horoscope/horos_vcl.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {
namespace {

TEST(DayCount, KnownDates) {
  const struct {
    int day, month, year;
    long long expected;
  } cases[] = {
      {1, 1, 1900, 694026},  {1, 1, 2000, 730550},  {29, 2, 2000, 730609},
      {28, 2, 1900, 694084}, {1, 3, 1900, 694085},  // 1900 is not a leap year
      {1, 4, 2000, 730641},  {1, 9, 2000, 730794},  {1, 2, 2001, 730947},  // months 4, 9 and 14
  };
  for (const auto& c : cases)
    EXPECT_EQ(DayCount(c.day, c.month, c.year), c.expected) << c.year << '-' << c.month << '-' << c.day;
}

TEST(TimeBase, CenturiesFromTheEpoch) {
  WorkingState w;
  SetTimeBase(w, 29, 2, 2000, 12, 0, 0.0);
  EXPECT_DOUBLE_EQ(w.JulianCenturies, 36584.0 / 36525.0);
  SetTimeBase(w, 1, 1, 2000, 12, 0, 0.0);
  EXPECT_EQ(w.JulianCenturies, 1.0);
  EXPECT_EQ(w.DayFraction, 0.0);
}

TEST(TimeBase, ZoneMovesTheMomentEarlier) {
  WorkingState utc, india;
  SetTimeBase(utc, 15, 8, 1947, 6, 30, 0.0);
  SetTimeBase(india, 15, 8, 1947, 6, 30, 5.5);
  EXPECT_NEAR(utc.JulianCenturies - india.JulianCenturies, 5.5 / 876600, 1e-15);
}

TEST(TimeBase, SecondsLieBetweenTheMinutes) {
  WorkingState minute, halfMinute, nextMinute;
  SetTimeBase(minute, 15, 8, 1947, 6, 30, 5.5);
  SetTimeBase(halfMinute, 15, 8, 1947, 6, 30, 5.5, 30);
  SetTimeBase(nextMinute, 15, 8, 1947, 6, 31, 5.5);
  EXPECT_NEAR(halfMinute.DayFraction - minute.DayFraction, 30.0 / 86400, 1e-15);
  EXPECT_NEAR(nextMinute.DayFraction - halfMinute.DayFraction, 30.0 / 86400, 1e-15);
  SetTimeBase(nextMinute, 15, 8, 1947, 6, 30, 5.5, 0);
  EXPECT_EQ(nextMinute.JulianCenturies, minute.JulianCenturies);
}

TEST(Ayanamsa, ValuesAtTheEpoch) {
  EXPECT_NEAR(AyanamsaOf(taStdAyan, 1.0, 2000), 23.856498, 1e-12);
  EXPECT_NEAR(AyanamsaOf(taRaman, 1.0, 2000), 22.412163, 1e-12);
  EXPECT_NEAR(AyanamsaOf(taLahiri, 1.0, 2000), 23.849497, 1e-6);
  EXPECT_NEAR(AyanamsaOf(taKP, 1.0, 2000), 23.866106, 1e-6);
  EXPECT_EQ(AyanamsaOf(taNone, 1.0, 2000), 0.0);
}

TEST(Ayanamsa, JanuaryUsesTheEnteredYear) {
  THorosVCL h;
  h.Calculate(BirthData{10, 1, 2000, 12, 0, 0, 0, 0, taLahiri}, false);
  ASSERT_TRUE(h.Calculated);
  EXPECT_DOUBLE_EQ(h.Working().AyanamsaDegrees, (2000 - 291) * 50.2388475 / 3600);
}

}  // namespace
}  // namespace orvano::horoscope

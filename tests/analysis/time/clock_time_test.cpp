// Moving a local clock time across days, months, years and leap days, checked
// against the engine's own day count.
#include "analysis/clock_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "horoscope/steps.h"

namespace orvano::analysis {
namespace {

TEST(ClockTime, ShiftsAcrossCalendarEdges) {
  const struct {
    ClockTime from;
    long long seconds;
    const char* expected;
  } cases[] = {
      {{1999, 12, 31, 23, 59, 30}, 30, "2000-01-01T00:00:00"},
      {{2000, 1, 1, 0, 0, 0}, -1, "1999-12-31T23:59:59"},
      {{2000, 2, 28, 23, 0, 0}, 3600, "2000-02-29T00:00:00"},  // leap year
      {{1900, 2, 28, 23, 0, 0}, 3600, "1900-03-01T00:00:00"},  // not a leap year
      {{2024, 3, 1, 1, 0, 0}, -2 * 3600, "2024-02-29T23:00:00"},
      {{2026, 4, 31, 12, 0, 0}, 0, "2026-05-01T12:00:00"},     // a day the month lacks
      {{2026, 2, 31, 12, 0, 0}, 0, "2026-03-03T12:00:00"},
      {{2026, 6, 30, 24, 15, 0}, 0, "2026-07-01T00:15:00"},    // hour 24
      {{2026, 6, 30, 12, 0, 0}, 24 * 3600 * 365LL, "2027-06-30T12:00:00"},
      {{-44, 3, 15, 12, 0, 0}, 86400, "-0044-03-16T12:00:00"},
      {{0, 1, 1, 0, 0, 0}, -1, "-0001-12-31T23:59:59"},
      {{100000, 12, 31, 23, 59, 59}, 1, "100001-01-01T00:00:00"},
  };
  for (const auto& c : cases) {
    const ClockTime shifted = Shifted(c.from, c.seconds);
    EXPECT_EQ(IsoText(shifted), c.expected) << IsoText(c.from) << " + " << c.seconds;
    EXPECT_EQ(SecondsBetween(c.from, shifted), c.seconds) << IsoText(c.from);
  }
}

TEST(ClockTime, DaysAgreeWithTheEngineDayCount) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> year(1, 9999), month(1, 12), day(1, 28);
  for (int i = 0; i < 2000; ++i) {
    const ClockTime a{year(random), month(random), day(random), 0, 0, 0};
    const ClockTime b{year(random), month(random), day(random), 0, 0, 0};
    const long long engineDays = horoscope::DayCount(b.day, b.month, b.year) - horoscope::DayCount(a.day, a.month, a.year);
    ASSERT_EQ(SecondsBetween(a, b), engineDays * 86400) << IsoText(a) << " to " << IsoText(b);
    const ClockTime back = Shifted(a, SecondsBetween(a, b));
    ASSERT_EQ(IsoText(back), IsoText(b));
  }
}

TEST(ClockTime, BirthDataKeepsEverythingButTheClock) {
  horoscope::BirthData birth{15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, horoscope::taLahiri};
  const auto moved = WithClock(birth, Shifted(ClockOf(birth), -1));
  EXPECT_EQ(IsoText(ClockOf(moved)), "1947-08-14T23:59:59");
  EXPECT_EQ(moved.Latitude, 28.6);
  EXPECT_EQ(moved.Zone, 5.5);
  EXPECT_EQ(moved.Ayanamsa, horoscope::taLahiri);
}

TEST(ClockTime, ZoneShiftsReadOneClockOnAnother) {
  EXPECT_EQ(ZoneShiftSeconds(-5.0, 5.5), 37800);
  EXPECT_EQ(ZoneShiftSeconds(5.75, 0.0), -20700);
  EXPECT_EQ(ZoneShiftSeconds(1e300, -1e300), -100000000000000LL) << "held far beyond any zone on Earth";
  EXPECT_EQ(ZoneShiftSeconds(std::nan(""), 0.0), 0) << "no zone, no shift";
  EXPECT_EQ(ZoneShiftSeconds(0.0, std::numeric_limits<double>::infinity()), 0);
}

}  // namespace
}  // namespace orvano::analysis

// The year's moment over many random births and ages: at the second found,
// the precise Sun stands at its natal longitude within 0.5″, by the
// program's own ephemeris and by the test-only oracle; the months and the
// Tithi Pravesha return what they promise.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "analysis/annual/year_moment.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/oracle/swe_oracle.h"
#include "horoscope/steps.h"
#include "time/random_charts.h"

namespace orvano::analysis::annual {
namespace {

using namespace horoscope;

constexpr double kHalfArcSecond = 0.5 / 3600.0;

double ArcSeconds(double a, double b) { return std::fabs(oracle::ArcSecondsBetween(a, b)); }

BirthData AtClock(const BirthData& birth, const ClockTime& clock) { return WithClock(birth, clock); }

// The oracle's Sun in the same zodiac as the finder's frame, at the same
// terrestrial time (the two ΔT models part by minutes outside the
// observed years, which is not what is checked here).
double OracleSun(double julianDay, const SiderealFrame& frame) {
  oracle::OracleRequest request;
  request.JulianDayUT = julianDay;
  request.Ayanamsa = frame.precise;
  request.DeltaTSeconds = ephemeris::DeltaTSeconds(julianDay);
  const double sun = oracle::ComputeOracle(request).Longitude[kSun];
  return frame.classicStandard ? sun - StandardAyanamsa((julianDay - 2415020.0) / 36525.0) : sun;
}

TEST(YearMoment, SunReturnsToItsNatalLongitudeOverRandomBirthsAndAges) {
  testing::RandomCharts births(30);
  std::uniform_int_distribution<int> ages(0, 100);
  std::bernoulli_distribution precise(0.3);
  for (int i = 0; i < 300; ++i) {
    const BirthData birth = births.Next();
    CalculationSettings settings;
    if (precise(births.Engine())) settings.Ephemeris = EphemerisKind::Precise;
    const int age = ages(births.Engine());
    const auto finder = ReturnFinder::For(birth, settings);
    ASSERT_TRUE(finder);
    const auto year = finder->Year(age);
    ASSERT_TRUE(year) << "case " << i;
    const SiderealFrame frame = FrameOf(birth, settings);
    // The rounded second, read back through the clock as the chart reads it.
    const double atSecond = JulianDayUT(AtClock(birth, year->clock));
    const auto sun = SunAndMoonAt(atSecond, frame);
    ASSERT_TRUE(sun);
    EXPECT_LE(ArcSeconds(sun->sun, finder->NatalSun()), 0.5) << "case " << i << " age " << age;
    EXPECT_NEAR(year->sunLongitude, sun->sun, kHalfArcSecond / 10) << "case " << i;
    // The oracle's Sun moves alike between birth and return.
    const double natalJd = JulianDayUT(birth);
    EXPECT_LE(ArcSeconds(OracleSun(year->julianDayUT, frame), OracleSun(natalJd, frame)), 0.5)
        << "case " << i << " age " << age;
  }
}

BirthData BookBirth() {
  BirthData b;
  b.Day = 8;
  b.Month = 3;
  b.Year = 1967;
  b.Hour = 17;
  b.Minute = 40;
  b.Latitude = 26.3;
  b.Longitude = 73.07;
  b.Zone = 5.5;
  b.Ayanamsa = taLahiri;
  return b;
}

TEST(YearMoment, MonthsFollowTheSunThirtyDegreesApart) {
  const auto finder = ReturnFinder::For(BookBirth(), {});
  ASSERT_TRUE(finder);
  const auto year = finder->Year(33);
  const auto next = finder->Year(34);
  ASSERT_TRUE(year && next);
  double previous = year->julianDayUT;
  for (int month = 1; month < 12; ++month) {
    const auto m = finder->Month(33, month);
    ASSERT_TRUE(m);
    EXPECT_LE(ArcSeconds(m->sunLongitude, finder->NatalSun() + 30.0 * month), 0.5) << month;
    EXPECT_GT(m->julianDayUT - previous, 29.0) << month;
    EXPECT_LT(m->julianDayUT - previous, 32.0) << month;
    previous = m->julianDayUT;
  }
  EXPECT_GT(next->julianDayUT, previous);
  EXPECT_FALSE(finder->Month(33, 12));
  EXPECT_FALSE(finder->Year(-1));
}

TEST(YearMoment, TithiPraveshaRepeatsTheNatalAngleNearTheBirthday) {
  const auto finder = ReturnFinder::For(BookBirth(), {});
  ASSERT_TRUE(finder);
  const auto natal = SunAndMoonAt(JulianDayUT(BookBirth()), FrameOf(BookBirth(), {}));
  ASSERT_TRUE(natal);
  for (int age = 0; age < 40; ++age) {
    const auto tithi = finder->TithiPravesha(age);
    const auto year = finder->Year(age);
    ASSERT_TRUE(tithi && year);
    // The Moon moves 0.5″ in about a second: the rounding's share.
    EXPECT_LE(ArcSeconds(tithi->moonLongitude - tithi->sunLongitude, natal->moon - natal->sun), 10.0) << age;
    EXPECT_LE(std::fabs(tithi->julianDayUT - year->julianDayUT), 15.0) << age;
  }
}

TEST(YearMoment, NothingOutsideThePreciseEphemeris) {
  BirthData b = BookBirth();
  b.Year = 2990;
  const auto finder = ReturnFinder::For(b, {});
  ASSERT_TRUE(finder);
  EXPECT_FALSE(finder->Year(20));
  b.Year = 900;
  EXPECT_FALSE(ReturnFinder::For(b, {}));
}

}  // namespace
}  // namespace orvano::analysis::annual

namespace orvano::analysis::annual {
namespace {

// A precise natal chart lends its Sun and Moon: the same moments to the second.
TEST(YearMoment, PreciseNatalChartGivesTheSameReturns) {
  testing::RandomCharts births(77);
  for (int i = 0; i < 20; ++i) {
    horoscope::BirthData birth = births.Next();
    horoscope::CalculationSettings precise;
    precise.Ephemeris = horoscope::EphemerisKind::Precise;
    horoscope::THorosVCL natal;
    natal.Calculate(birth, false, precise);
    ASSERT_TRUE(natal.Calculated);
    const auto fromChart = ReturnFinder::For(natal);
    const auto fromBirth = ReturnFinder::For(birth, precise);
    ASSERT_TRUE(fromChart && fromBirth);
    const auto a = fromChart->Year(30), b = fromBirth->Year(30);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(IsoText(a->clock), IsoText(b->clock)) << i;
    const auto ta = fromChart->TithiPravesha(30), tb = fromBirth->TithiPravesha(30);
    ASSERT_TRUE(ta && tb);
    EXPECT_LE(std::llabs(SecondsBetween(ta->clock, tb->clock)), 1) << i;
  }
}

}  // namespace
}  // namespace orvano::analysis::annual

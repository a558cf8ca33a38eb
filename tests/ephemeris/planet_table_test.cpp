// The Chebyshev table against the full theories it was fitted to: positions
// and velocities of every body at random moments and at the joins of the
// intervals, the ends of its span, and a chart's longitudes where the
// calculation passes from the table to the full series.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "ephemeris/planet_chebyshev.h"
#include "ephemeris/planet_series.h"
#include "ephemeris/planet_table.h"
#include "ephemeris/precise_positions.h"

namespace orvano::ephemeris {
namespace {

constexpr double kArcSecondsPerRadian = 206264.80624709636;
constexpr double kLightTimeDaysPerAu = 0.0057755183;

struct BodyCase {
  const char* Name;
  int Index;
  double NearestAu;   // least distance from the Earth (for the Earth: Venus's)
  double FarthestAu;  // greatest distance from the Earth: the longest light time
};

double TableEnd(const ChebyshevTable& table) {
  return table.FirstJulianDay + table.IntervalCount * table.IntervalDays;
}

double Distance(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

class TabulatedBody : public ::testing::TestWithParam<BodyCase> {};

// The position seen from the Earth at the body's nearest, and the light-time
// correction the velocity gives at its farthest, within 0.01″ of the series
// (the series' velocity by a central difference over ±0.05 day).
TEST_P(TabulatedBody, AgreesWithTheFullSeries) {
  const BodyCase& body = GetParam();
  const ChebyshevTable& table = kHeliocentricChebyshev[body.Index];
  std::mt19937_64 random(7u + static_cast<unsigned>(body.Index));
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  double worstPosition = 0.0, worstVelocity = 0.0;
  for (int trial = 0; trial < 600; ++trial) {
    const int interval = static_cast<int>(unit(random) * (table.IntervalCount - 1)) + 1;
    const double start = table.FirstJulianDay + interval * table.IntervalDays;
    // One moment in three just either side of a join, where two polynomials meet.
    const double offset = trial % 3 == 0 ? (trial % 2 == 0 ? 1e-6 : -1e-6) : unit(random) * table.IntervalDays;
    double position[3], velocity[3], series[3], before[3], after[3];
    ASSERT_TRUE(HeliocentricByTable(body.Index, start, offset, position, velocity));
    HeliocentricBySeries(body.Index, start, offset, series);
    HeliocentricBySeries(body.Index, start, offset - 0.05, before);
    HeliocentricBySeries(body.Index, start, offset + 0.05, after);
    double seriesVelocity[3];
    for (int axis = 0; axis < 3; ++axis) seriesVelocity[axis] = (after[axis] - before[axis]) / 0.1;
    worstPosition = std::max(worstPosition, Distance(position, series));
    worstVelocity = std::max(worstVelocity, Distance(velocity, seriesVelocity));
  }
  const double positionArcSeconds = worstPosition / body.NearestAu * kArcSecondsPerRadian;
  const double lightTimeArcSeconds =
      worstVelocity * kLightTimeDaysPerAu * body.FarthestAu / body.NearestAu * kArcSecondsPerRadian;
  EXPECT_LT(positionArcSeconds, 0.01) << worstPosition << " AU";
  EXPECT_LT(lightTimeArcSeconds, 0.01) << worstVelocity << " AU/day";
}

INSTANTIATE_TEST_SUITE_P(
    PlanetTable, TabulatedBody,
    ::testing::Values(BodyCase{"Earth", kEarthIndex, 0.26, 1.0}, BodyCase{"Mercury", 1, 0.52, 1.48},
                      BodyCase{"Venus", 2, 0.26, 1.74}, BodyCase{"Mars", 3, 0.37, 2.68},
                      BodyCase{"Jupiter", 4, 3.9, 6.5}, BodyCase{"Saturn", 5, 8.0, 11.1},
                      BodyCase{"Uranus", 6, 17.3, 21.1}, BodyCase{"Neptune", 7, 28.8, 31.3},
                      BodyCase{"Pluto", 8, 28.6, 50.5}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// The table answers from its first moment up to, not including, its end,
// and leaves the outputs alone elsewhere (also for a NaN).
TEST(PlanetTable, AnswersOnlyWithinItsSpan) {
  for (int index = 0; index < kHeliocentricBodyCount; ++index) {
    const ChebyshevTable& table = kHeliocentricChebyshev[index];
    double position[3] = {7.0, 7.0, 7.0}, velocity[3] = {7.0, 7.0, 7.0};
    EXPECT_TRUE(HeliocentricByTable(index, table.FirstJulianDay, 0.0, position, velocity)) << index;
    EXPECT_TRUE(HeliocentricByTable(index, TableEnd(table), -1e-6, position, velocity)) << index;
    for (const double outside : {table.FirstJulianDay - 1e-6, TableEnd(table), TableEnd(table) + 1e6,
                                 std::numeric_limits<double>::quiet_NaN()}) {
      double untouched[3] = {7.0, 7.0, 7.0};
      EXPECT_FALSE(HeliocentricByTable(index, outside, 0.0, untouched, untouched)) << index << " " << outside;
      EXPECT_EQ(untouched[0], 7.0);
    }
  }
  // The table covers the years the charts are mostly cast for.
  EXPECT_LE(kHeliocentricChebyshev[0].FirstJulianDay, 2378496.5);  // 1800-01-01
  for (const ChebyshevTable& table : kHeliocentricChebyshev) EXPECT_GE(TableEnd(table), 2524593.5);  // 2200-01-01
}

// Near the table's end a chart whose hour-later moment lies beyond it is
// computed by the full series; its longitudes agree with the hour-later
// ones of the chart an hour earlier, which come from the table.
TEST(PlanetTable, ChartsEitherSideOfTheTablesEndAgree) {
  double end = TableEnd(kHeliocentricChebyshev[0]);
  for (const ChebyshevTable& table : kHeliocentricChebyshev) end = std::min(end, TableEnd(table));
  PreciseRequest request;
  request.JulianDayUT = end;
  const auto probe = ComputePrecise(request);
  ASSERT_TRUE(probe.has_value());
  // TT half an hour before the end: the moment tabulated, the hour later not.
  const double lastTabulatedUT = end - probe->DeltaTSeconds / 86400.0 - 0.5 / 24.0;
  request.JulianDayUT = lastTabulatedUT - 1.0 / 24.0;
  const auto byTable = ComputePrecise(request);
  request.JulianDayUT = lastTabulatedUT;
  const auto bySeries = ComputePrecise(request);
  ASSERT_TRUE(byTable.has_value() && bySeries.has_value());
  for (const int body : {1, 2, 3, 4, 5, 6, 10, 11, 12}) {
    const double difference = std::remainder(byTable->HourLaterLongitude[body] - bySeries->Longitude[body], 360.0);
    EXPECT_LT(std::fabs(difference) * 3600.0, 0.03) << "body " << body;
  }
}

}  // namespace
}  // namespace orvano::ephemeris

// ΔT: the polynomials join without jumps (a wrong coefficient shows as a
// step at a span boundary) and follow the observed record.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/delta_t.h"
#include "ephemeris/oracle/swe_oracle.h"
#include "ephemeris/precise_positions.h"

namespace orvano::ephemeris {
namespace {

double JulianDayOfYear(double year) { return 2451545.0 + (year - 2000.0) * 365.25; }

TEST(DeltaT, PolynomialsJoinAtTheirBoundaries) {
  for (double year : {500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0,
                      2150.0}) {
    const double jd = JulianDayOfYear(year);
    EXPECT_NEAR(DeltaTSeconds(jd - 1e-6), DeltaTSeconds(jd + 1e-6), 0.3) << year;
  }
}

// While ΔT is observed, the polynomials stay within 3.5 s of the oracle's
// tabulated values (the Moon moves 0.55″ a second).
TEST(DeltaT, FollowsTheObservedRecord) {
  for (double year = 1850.0; year <= 2005.0; year += 0.5) {
    const double jd = JulianDayOfYear(year);
    oracle::OracleRequest request;
    request.JulianDayUT = jd;
    EXPECT_NEAR(DeltaTSeconds(jd), oracle::ComputeOracle(request).DeltaTSeconds, 3.5) << year;
  }
}

TEST(DeltaT, FiniteAndPlausibleOverTheWholeSpan) {
  for (double jd = kEarliestJulianDayUT; jd <= kLatestJulianDayUT; jd += 3652.5) {
    const double seconds = DeltaTSeconds(jd);
    EXPECT_TRUE(std::isfinite(seconds));
    EXPECT_GT(seconds, -10.0);
    EXPECT_LT(seconds, 5000.0);  // the long-term parabola gives 4,400 s by 3000
  }
}

}  // namespace
}  // namespace orvano::ephemeris

// ΔT against the oracle's: the default model (Stephenson, Morrison &
// Hohenkerk 2016, the observed values, the long-term trend after them) and
// Espenak & Meeus (2006), whose polynomials must also join without steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "ephemeris/delta_t.h"
#include "ephemeris/oracle/spread.h"
#include "ephemeris/oracle/swe_oracle.h"
#include "ephemeris/precise_positions.h"

namespace orvano::ephemeris {
namespace {

double JulianDayOfYear(double year) { return 2451545.0 + (year - 2000.0) * 365.25; }

double OracleDeltaT(double julianDay) {
  oracle::OracleRequest request;
  request.JulianDayUT = julianDay;
  return oracle::ComputeOracle(request).DeltaTSeconds;
}

struct DeltaTSpan {
  const char* Name;
  double FromYear, ToYear;
  double LimitSeconds;  // the Moon moves 0.55″ a second
};

class DefaultDeltaT : public testing::TestWithParam<DeltaTSpan> {};

// 1800-1845: Table S15 as republished in 2020 against the 2016 values the
// oracle keeps (0.42 s at most); 1845-2024 the same spline and the same
// observations, but for 1952-1955, where the oracle eases the spline into
// the first observed value (0.66 s above the spline's) and this program
// switches at 1955.0 as documented; after 2024 the long-term trend against
// the oracle's own extrapolation, 6.2 s apart by 2100.
TEST_P(DefaultDeltaT, FollowsTheOracle) {
  const DeltaTSpan span = GetParam();
  oracle::Spread spread;
  for (double year = span.FromYear; year <= span.ToYear; year += 0.25) {
    const double jd = JulianDayOfYear(year);
    spread.Add(DeltaTSeconds(jd) - OracleDeltaT(jd));
  }
  std::printf("ΔT %s: max %.3f s, 99th pct %.3f s\n", span.Name, spread.Max(), spread.Percentile99());
  EXPECT_LE(spread.Max(), span.LimitSeconds);
}

INSTANTIATE_TEST_SUITE_P(Spans, DefaultDeltaT,
                         testing::Values(DeltaTSpan{"Spline1800to1845", 1800.0, 1845.0, 0.45},
                                         DeltaTSpan{"Spline1845to1952", 1845.0, 1952.0, 0.03},
                                         DeltaTSpan{"Spline1952to1955", 1952.0, 1955.0, 0.7},
                                         DeltaTSpan{"Observed1955to2024", 1955.0, 2024.0, 0.1},
                                         DeltaTSpan{"Extrapolated2024to2035", 2024.0, 2035.0, 1.0},
                                         DeltaTSpan{"Extrapolated2035to2100", 2035.0, 2100.0, 6.5}),
                         [](const testing::TestParamInfo<DeltaTSpan>& span) { return span.param.Name; });

TEST(DeltaT, EspenakMeeusPolynomialsJoinAtTheirBoundaries) {
  for (double year : {500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0,
                      2150.0}) {
    const double jd = JulianDayOfYear(year);
    EXPECT_NEAR(DeltaTSeconds(jd - 1e-6, DeltaTModel::EspenakMeeus2006),
                DeltaTSeconds(jd + 1e-6, DeltaTModel::EspenakMeeus2006), 0.3)
        << year;
  }
}

// The default has no step where the extrapolation takes over (at 1955.0 the
// spline and the observations differ by 0.66 s; see above).
TEST(DeltaT, DefaultJoinsWhereItsPartsMeet) {
  for (double year : {2024.0, 2025.0}) {
    const double jd = JulianDayOfYear(year);
    EXPECT_NEAR(DeltaTSeconds(jd - 1e-6), DeltaTSeconds(jd + 1e-6), 0.01) << year;
  }
}

TEST(DeltaT, EspenakMeeusFollowsTheObservedRecord) {
  for (double year = 1850.0; year <= 2005.0; year += 0.5) {
    const double jd = JulianDayOfYear(year);
    EXPECT_NEAR(DeltaTSeconds(jd, DeltaTModel::EspenakMeeus2006), OracleDeltaT(jd), 3.5) << year;
  }
}

TEST(DeltaT, FiniteAndPlausibleOverTheWholeSpan) {
  for (const DeltaTModel model : {DeltaTModel::StephensonMorrisonHohenkerk2016, DeltaTModel::EspenakMeeus2006}) {
    for (double jd = kEarliestJulianDayUT; jd <= kLatestJulianDayUT; jd += 3652.5) {
      const double seconds = DeltaTSeconds(jd, model);
      EXPECT_TRUE(std::isfinite(seconds));
      EXPECT_GT(seconds, -10.0);
      EXPECT_LT(seconds, 5000.0);  // the long-term parabolas give 4,400 s by 3000
    }
  }
}

}  // namespace
}  // namespace orvano::ephemeris

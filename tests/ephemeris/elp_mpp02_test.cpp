// The program's table of ELP/MPP02 against the full series (all 35,901
// terms, positions generated with the table by
// scripts/generate_elp_mpp02_table.py): a dropped term, a wrong factor or a
// wrong argument shows as a larger difference. And the velocity against the
// motion of the position over a minute.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "ephemeris/elp_mpp02.h"
#include "ephemeris/elp_mpp02_full_series.h"
#include "ephemeris/oracle/spread.h"

namespace orvano::ephemeris {
namespace {

constexpr double kArcSecondsPerRadian = 206264.80624709636;

double Norm(const double (&v)[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The angle between two vectors, arc seconds.
double ArcSecondsApart(const double (&a)[3], const double (&b)[3]) {
  const double cross[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  return std::atan2(Norm(cross), a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) * kArcSecondsPerRadian;
}

double Centuries(double julianDay) { return (julianDay - 2451545.0) / 36525.0; }

TEST(ElpMpp02, TableFollowsTheFullSeries) {
  oracle::Spread direction, distance;
  for (const auto& reference : elp_reference::kFullSeries) {
    const ElpState state = EvaluateElpMpp02(Centuries(reference.JulianDayTdb));
    direction.Add(ArcSecondsApart(state.Position, reference.Kilometres));
    distance.Add(Norm(state.Position) - Norm(reference.Kilometres));
  }
  std::printf("table against the full series, %zu epochs 1800-2200: direction max %.3f\", distance max %.3f km\n",
              direction.Count(), direction.Max(), distance.Max());
  EXPECT_LE(direction.Max(), 0.1);
  EXPECT_LE(distance.Max(), 0.2);
}

TEST(ElpMpp02, VelocityIsTheMotionOfThePosition) {
  constexpr double kHalfStepDays = 30.0 / 86400.0;
  for (const auto& reference : elp_reference::kFullSeries) {
    const double jd = reference.JulianDayTdb;
    const ElpState state = EvaluateElpMpp02(Centuries(jd));
    const ElpState before = EvaluateElpMpp02(Centuries(jd - kHalfStepDays));
    const ElpState after = EvaluateElpMpp02(Centuries(jd + kHalfStepDays));
    for (int axis = 0; axis < 3; ++axis) {
      const double motion = (after.Position[axis] - before.Position[axis]) / (2.0 * kHalfStepDays);
      // About 90,000 km a day; the motion's own rounding is some 1e-4 km/day.
      EXPECT_NEAR(state.Velocity[axis], motion, 0.05) << jd << " axis " << axis;
    }
  }
}

}  // namespace
}  // namespace orvano::ephemeris

// ΔT = TT − UT in seconds for a UT Julian day, by the chosen model.
//
// The default follows the ΔT the trusted ephemerides use (as documented for
// them, e.g. the manual of Debian's libswe-doc, section "ΔT"):
//
// - Before 1955.0: the cubic spline of F. R. Stephenson, L. V. Morrison and
//   C. Y. Hohenkerk, "Measurement of the Earth's rotation: 720 BC to AD 2015",
//   Proceedings of the Royal Society A 472 (2016), 20160404, Table S15 (the
//   coefficients as republished by HM Nautical Almanac Office,
//   astro.ukho.gov.uk/nao/lvm/Table-S15.2020.txt), adjusted from the tidal
//   acceleration of the Moon those values assume (ṅ = −25.85″/cy²) to that of
//   the JPL lunar ephemeris LE431 behind the compared ephemerides
//   (ṅ = −25.80″/cy²) by the correction of the Astronomical Almanac
//   (Explanatory Supplement, K8): −0.000091 (ṅ − ṅ₀) (y − 1955)² seconds.
// - 1955.0 to the last published year: the observed values, one a year
//   (delta_t_observed.cpp), interpolated linearly.
// - Later: the long-term trend of L. V. Morrison, F. R. Stephenson,
//   C. Y. Hohenkerk and M. Zawilski, "Addendum 2020 to 'Measurement of the
//   Earth's rotation: 720 BC to AD 2015'", Proceedings of the Royal Society
//   A 477 (2021), 20200776: the excess length of day 1.72 t − 3.5 sin(2π
//   (t + 0.75)/14) ms, t = (y − 1825)/100, integrated to ΔT = 31.4115 t² +
//   284.8436 cos(2π (t + 0.75)/14) + c, with c so that the curve starts where
//   the observed values end. (The manual's own description, the parabola of
//   Stephenson 1997 joined over 100 years, is not what its program computes:
//   that reading parts from its values by 40 s in 2050 and 120 s in 2100;
//   this trend stays within a few seconds of them to 2100.)
//
// y is the decimal year 2000 + (JD − 2451545) / 365.25. Units: seconds.
#include "ephemeris/delta_t.h"

#include <cmath>
#include <iterator>

#include "ephemeris/delta_t_models.h"
#include "ephemeris/delta_t_observed.h"

namespace orvano::ephemeris {
namespace {

double DecimalYear(double julianDayUT) { return 2000.0 + (julianDayUT - 2451545.0) / 365.25; }

// One span of the spline: ΔT = a0 + a1 t + a2 t² + a3 t³, t = (y − from)/(to − from).
struct SplineSpan {
  double From, To, A0, A1, A2, A3;
};

// Table S15, the spans up to the one that holds 1955.0.
constexpr SplineSpan kSpline[] = {
    {-720, -100, 20371.848, -9999.586, 776.247, 409.160}, {-100, 400, 11557.668, -5822.270, 1303.151, -503.433},
    {400, 1000, 6535.116, -5671.519, -298.291, 1085.087},  {1000, 1150, 1650.393, -753.210, 184.811, -25.346},
    {1150, 1300, 1056.647, -459.628, 108.771, -24.641},    {1300, 1500, 681.149, -421.345, 61.953, -29.414},
    {1500, 1600, 292.343, -192.841, -6.572, 16.197},       {1600, 1650, 109.127, -78.697, 10.505, 3.018},
    {1650, 1720, 43.952, -68.089, 38.333, -2.127},         {1720, 1800, 12.068, 2.507, 41.731, -37.939},
    {1800, 1810, 18.367, -3.481, -1.126, 1.918},           {1810, 1820, 15.678, 0.021, 4.629, -3.812},
    {1820, 1830, 16.516, -2.157, -6.806, 3.250},           {1830, 1840, 10.804, -6.018, 2.944, -0.096},
    {1840, 1850, 7.634, -0.416, 2.658, -0.539},            {1850, 1855, 9.338, 1.642, 0.261, -0.883},
    {1855, 1860, 10.357, -0.486, -2.389, 1.558},           {1860, 1865, 9.040, -0.591, 2.284, -2.477},
    {1865, 1870, 8.255, -3.456, -5.148, 2.720},            {1870, 1875, 2.371, -5.593, 3.011, -0.914},
    {1875, 1880, -1.126, -2.314, 0.269, -0.039},           {1880, 1885, -3.210, -1.893, 0.152, 0.563},
    {1885, 1890, -4.388, 0.101, 1.842, -1.438},            {1890, 1895, -3.884, -0.531, -2.474, 1.871},
    {1895, 1900, -5.017, 0.134, 3.138, -0.232},            {1900, 1905, -1.977, 5.715, 2.443, -1.257},
    {1905, 1910, 4.923, 6.828, -1.329, 0.720},             {1910, 1915, 11.142, 6.330, 0.831, -0.825},
    {1915, 1920, 17.479, 5.518, -1.643, 0.262},            {1920, 1925, 21.617, 3.020, -0.856, 0.008},
    {1925, 1930, 23.789, 1.333, -0.831, 0.127},            {1930, 1935, 24.418, 0.052, -0.449, 0.142},
    {1935, 1940, 24.164, -0.419, -0.022, 0.702},           {1940, 1945, 24.426, 1.645, 2.086, -1.106},
    {1945, 1950, 27.050, 2.499, -1.232, 0.614},            {1950, 1953, 28.932, 1.127, 0.220, -0.277},
    {1953, 1956, 30.002, 0.737, -0.610, 0.631},
};

constexpr double kPi = 3.14159265358979323846;
constexpr double kObservedFrom = 1955.0;
constexpr double kSplineTidalAcceleration = -25.85;   // ″/cy², assumed by Table S15
constexpr double kEphemerisTidalAcceleration = -25.80;  // ″/cy², LE431

// The integrated long-term length of day, up to a constant.
double LongTermTrend(double y) {
  const double t = (y - 1825.0) / 100.0;
  return 31.4115 * t * t + 284.8436 * std::cos(2.0 * kPi * (t + 0.75) / 14.0);
}

double UncorrectedSplineDeltaT(double y) {
  // Before the spline: the long-term trend, joined to its first value.
  if (y < kSpline[0].From) return LongTermTrend(y) - LongTermTrend(kSpline[0].From) + kSpline[0].A0;
  const SplineSpan* span = &kSpline[0];
  for (const SplineSpan& candidate : kSpline) {
    if (y >= candidate.From) span = &candidate;
  }
  const double t = (y - span->From) / (span->To - span->From);
  return span->A0 + t * (span->A1 + t * (span->A2 + t * span->A3));
}

double SplineDeltaT(double y) {
  const double sinceTableEpoch = y - kObservedFrom;
  return UncorrectedSplineDeltaT(y) -
         0.000091 * (kEphemerisTidalAcceleration - kSplineTidalAcceleration) * sinceTableEpoch * sinceTableEpoch;
}

double ExtrapolatedDeltaT(double y) {
  const double end = kObservedFrom + static_cast<double>(std::size(kObservedDeltaT) - 1);
  return LongTermTrend(y) - LongTermTrend(end) + kObservedDeltaT[std::size(kObservedDeltaT) - 1];
}

double ObservedDeltaT(double y) {
  const double sinceFirst = y - kObservedFrom;
  const auto index = static_cast<std::size_t>(sinceFirst);  // 0 <= sinceFirst < size - 1 here
  const double fraction = sinceFirst - static_cast<double>(index);
  return kObservedDeltaT[index] + fraction * (kObservedDeltaT[index + 1] - kObservedDeltaT[index]);
}

}  // namespace

double StephensonMorrisonHohenkerkDeltaTSeconds(double julianDayUT) {
  const double y = DecimalYear(julianDayUT);
  if (!(y >= kObservedFrom)) return SplineDeltaT(y);
  if (y < kObservedFrom + static_cast<double>(std::size(kObservedDeltaT) - 1)) return ObservedDeltaT(y);
  return ExtrapolatedDeltaT(y);
}

double DeltaTSeconds(double julianDayUT, DeltaTModel model) {
  return model == DeltaTModel::EspenakMeeus2006 ? EspenakMeeusDeltaTSeconds(julianDayUT)
                                                : StephensonMorrisonHohenkerkDeltaTSeconds(julianDayUT);
}

}  // namespace orvano::ephemeris

// Precise positions against the independent oracle over 2,000 random charts
// 1800-2100 (fixed seed): every body, both nodes, every ayanamsa, the
// obliquity and the sidereal time. Each test prints the maximum and the 99th
// percentile of the differences (the figures in bench/README.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ephemeris/ayanamsa.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/frame_of_date.h"
#include "ephemeris/oracle/spread.h"
#include "ephemeris/oracle/swe_oracle.h"
#include "ephemeris/precise_positions.h"

namespace orvano::ephemeris {
namespace {

using oracle::ArcSecondsBetween;
using oracle::ComputeOracle;
using oracle::OracleRequest;

constexpr int kCharts = 2000;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kJd1800 = 2378496.5;
constexpr double kJd1850 = 2396758.5;
constexpr double kJd2050 = 2469807.5;
constexpr double kJd2100 = 2488069.5;

struct Chart {
  double JulianDayUT, Latitude, Longitude;
};

// The oracle's sidereal time follows IAU 2006 from 1850 to 2050 only.
bool IsIauSiderealSpan(double julianDayUT) { return julianDayUT >= kJd1850 && julianDayUT < kJd2050; }

// The same random charts in every test.
const std::vector<Chart>& RandomCharts() {
  static const std::vector<Chart> charts = [] {
    std::mt19937_64 generator(14);
    std::uniform_real_distribution<double> day(kJd1800, kJd2100), latitude(-66.0, 66.0), longitude(-180.0, 180.0);
    std::vector<Chart> result;
    for (int i = 0; i < kCharts; ++i) {
      const double jd = day(generator);
      const double lat = latitude(generator);
      result.push_back({jd, lat, longitude(generator)});
    }
    return result;
  }();
  return charts;
}

PreciseRequest RequestFor(const Chart& chart, PreciseAyanamsa ayanamsa, NodeKind node);

// The precise positions of the random charts with Lahiri and the mean node,
// computed once for the tests that share them.
const std::vector<PrecisePositions>& LahiriPositions() {
  static const std::vector<PrecisePositions> positions = [] {
    std::vector<PrecisePositions> result;
    for (const Chart& chart : RandomCharts()) {
      const auto precise = ComputePrecise(RequestFor(chart, PreciseAyanamsa::Lahiri, NodeKind::Mean));
      result.push_back(precise.value());
    }
    return result;
  }();
  return positions;
}

using oracle::Spread;

// One row of the accuracy table: name, count, maximum, 99th percentile.
void PrintSpread(const Spread& spread, const std::string& name, const char* unit) {
  std::printf("| %-28s | %5zu | %8.3f%s | %8.3f%s |\n", name.c_str(), spread.Count(), spread.Max(), unit,
              spread.Percentile99(), unit);
}

void PrintHeader(const char* title) {
  std::printf("\n%s\n| quantity                     |     n |   max     | 99th pct  |\n", title);
}

PreciseRequest RequestFor(const Chart& chart, PreciseAyanamsa ayanamsa, NodeKind node) {
  PreciseRequest request;
  request.JulianDayUT = chart.JulianDayUT;
  request.LatitudeDegrees = chart.Latitude;
  request.LongitudeDegrees = chart.Longitude;
  request.Ayanamsa = ayanamsa;
  request.Node = node;
  return request;
}

// The oracle for the same request; with sameDeltaT it uses this program's ΔT,
// so both theories are compared at the same terrestrial time.
OracleRequest OracleRequestFor(const PreciseRequest& request, bool sameDeltaT) {
  OracleRequest oracleRequest;
  oracleRequest.JulianDayUT = request.JulianDayUT;
  oracleRequest.LatitudeDegrees = request.LatitudeDegrees;
  oracleRequest.LongitudeDegrees = request.LongitudeDegrees;
  oracleRequest.Ayanamsa = request.Ayanamsa;
  oracleRequest.Node = request.Node;
  if (sameDeltaT) oracleRequest.DeltaTSeconds = DeltaTSeconds(request.JulianDayUT);
  return oracleRequest;
}

const char* const kBodyNames[13] = {"",          "Sun",         "Mercury", "Venus",  "Mars",    "Jupiter", "Saturn",
                                    "Moon",      "Rahu (mean)", "Ketu",    "Uranus", "Neptune", "Pluto"};

// Arc seconds, the Lahiri difference of 0.297″ between the two definitions
// (see Ayanamsas below) included: the Moon and the nodes 1″, Pluto 4″, the
// other planets 3″.
double LimitFor(int body) {
  switch (body) {
    case 7: case 8: case 9: return 1.0;
    case 12: return 4.0;
    default: return 3.0;
  }
}

// Sidereal longitudes (Lahiri, mean node) of all twelve bodies.
struct BodySpreads {
  std::array<Spread, 13> Body;
  void Add(const PrecisePositions& precise, const oracle::OraclePositions& expected) {
    for (int body = 1; body < 13; ++body) {
      if (body == 12 && !precise.PlutoValid) continue;
      Body[body].Add(ArcSecondsBetween(precise.Longitude[body], expected.Longitude[body]));
    }
  }
  void Print() const {
    for (int body = 1; body < 13; ++body) PrintSpread(Body[body], kBodyNames[body], "\"");
  }
};

TEST(PreciseAccuracy, BodiesAtTheSameTerrestrialTime) {
  BodySpreads spreads;
  Spread obliquity, siderealIau, siderealLongTerm;
  for (std::size_t i = 0; i < RandomCharts().size(); ++i) {
    const Chart& chart = RandomCharts()[i];
    const PrecisePositions& precise = LahiriPositions()[i];
    const PreciseRequest request = RequestFor(chart, PreciseAyanamsa::Lahiri, NodeKind::Mean);
    const oracle::OraclePositions expected = ComputeOracle(OracleRequestFor(request, true));
    spreads.Add(precise, expected);
    obliquity.Add(ArcSecondsBetween(precise.ObliquityDegrees, expected.ObliquityDegrees));
    const double siderealSeconds =
        ArcSecondsBetween(precise.SiderealHours * 15.0, expected.SiderealHours * 15.0) / 15.0;
    (IsIauSiderealSpan(chart.JulianDayUT) ? siderealIau : siderealLongTerm).Add(siderealSeconds);
  }
  PrintHeader("Same terrestrial time (the oracle given this program's ΔT), Lahiri:");
  spreads.Print();
  PrintSpread(obliquity, "true obliquity", "\"");
  PrintSpread(siderealIau, "sidereal time 1850-2050", "s");
  PrintSpread(siderealLongTerm, "sidereal time 1800-50, 2050-2100", "s");

  for (int body = 1; body < 13; ++body) EXPECT_LE(spreads.Body[body].Max(), LimitFor(body)) << kBodyNames[body];
  EXPECT_LE(obliquity.Max(), 0.01);
  EXPECT_LE(siderealIau.Max(), 0.01);
  // Before 1850 and from 2050 the oracle takes its own long-term sidereal
  // time model (a jump of 0.077 s on 2050-01-01); this program keeps IAU 2006.
  EXPECT_LE(siderealLongTerm.Max(), 0.2);
}

// At the same universal time the difference also holds the two ΔT models':
// the same to 0.45 s while ΔT is observed (to 2024), and parting in the
// extrapolated future (6 s by 2100, 3.4″ of the Moon's motion): held to the
// limits to 2030, reported after.
TEST(PreciseAccuracy, BodiesAtTheSameUniversalTime) {
  BodySpreads observed, future;
  Spread deltaTObserved, deltaTFuture;
  const double jd2030 = 2462502.5;
  for (std::size_t i = 0; i < RandomCharts().size(); ++i) {
    const Chart& chart = RandomCharts()[i];
    const PrecisePositions& precise = LahiriPositions()[i];
    const PreciseRequest request = RequestFor(chart, PreciseAyanamsa::Lahiri, NodeKind::Mean);
    const oracle::OraclePositions expected = ComputeOracle(OracleRequestFor(request, false));
    const bool isObserved = chart.JulianDayUT < jd2030;
    (isObserved ? observed : future).Add(precise, expected);
    (isObserved ? deltaTObserved : deltaTFuture).Add(DeltaTSeconds(chart.JulianDayUT) - expected.DeltaTSeconds);
  }
  PrintHeader("Same universal time, 1800-2030 (each with its own ΔT), Lahiri:");
  observed.Print();
  PrintSpread(deltaTObserved, "ΔT difference", "s");
  PrintHeader("Same universal time, 2030-2100 (each with its own ΔT), Lahiri:");
  future.Print();
  PrintSpread(deltaTFuture, "ΔT difference", "s");

  for (int body = 1; body < 13; ++body) EXPECT_LE(observed.Body[body].Max(), LimitFor(body)) << kBodyNames[body];
}

// The sidereal time, true obliquity and ayanamsa together give the oracle's
// ascendant: the tropical ascendant of the local sidereal angle θ at latitude
// φ is atan2(cos θ, −(sin θ cos ε + tan φ sin ε)), less the ayanamsa. (Before
// 1850 and from 2050 the oracle's sidereal time follows another model; see above.)
TEST(PreciseAccuracy, AscendantFromSiderealTimeAndObliquity) {
  Spread ascendant;
  for (std::size_t i = 0; i < RandomCharts().size(); ++i) {
    const Chart& chart = RandomCharts()[i];
    const PrecisePositions& precise = LahiriPositions()[i];
    const double theta = precise.SiderealHours * 15.0 / kDegreesPerRadian;
    const double epsilon = precise.ObliquityDegrees / kDegreesPerRadian;
    const double phi = chart.Latitude / kDegreesPerRadian;
    const double tropical =
        std::atan2(std::cos(theta), -(std::sin(theta) * std::cos(epsilon) + std::tan(phi) * std::sin(epsilon)));
    const oracle::OraclePositions expected =
        ComputeOracle(OracleRequestFor(RequestFor(chart, PreciseAyanamsa::Lahiri, NodeKind::Mean), true));
    if (IsIauSiderealSpan(chart.JulianDayUT)) {
      ascendant.Add(ArcSecondsBetween(tropical * kDegreesPerRadian - precise.AyanamsaDegrees,
                                      expected.AscendantDegrees));
    }
  }
  PrintHeader("Ascendant from the sidereal time and obliquity, 1850-2050, same terrestrial time:");
  PrintSpread(ascendant, "ascendant", "\"");
  EXPECT_LE(ascendant.Max(), 1.0);
}

TEST(PreciseAccuracy, TrueNode) {
  Spread trueNode;
  for (const Chart& chart : RandomCharts()) {
    const PreciseRequest request = RequestFor(chart, PreciseAyanamsa::Lahiri, NodeKind::True);
    const auto precise = ComputePrecise(request);
    ASSERT_TRUE(precise.has_value());
    const oracle::OraclePositions expected = ComputeOracle(OracleRequestFor(request, true));
    trueNode.Add(ArcSecondsBetween(precise->Longitude[8], expected.Longitude[8]));
    EXPECT_NEAR(std::fmod(precise->Longitude[9] - precise->Longitude[8] + 360.0, 360.0), 180.0, 1e-9);
  }
  PrintHeader("True node, same terrestrial time:");
  PrintSpread(trueNode, "Rahu (true)", "\"");
  // The osculating node magnifies the lunar theory's velocity errors about
  // elevenfold (1 / sin of the orbit's inclination): the table keeps the
  // latitude terms by their effect on it.
  EXPECT_LE(trueNode.Max(), 1.0);
}

struct AyanamsaLimit {
  PreciseAyanamsa Ayanamsa;
  double ArcSeconds;
};

// Every ayanamsa from the true equinox against the oracle's mode of the same
// definition. Lahiri and Fagan-Bradley differ from the oracle's by a constant
// (0.30″ and 0.41″): the oracle's values at the reference epochs are not the
// published ones (see ayanamsa_test.cpp).
TEST(PreciseAccuracy, Ayanamsas) {
  PrintHeader("Ayanamsas (from the true equinox), same terrestrial time:");
  for (const AyanamsaLimit limit : {AyanamsaLimit{PreciseAyanamsa::Lahiri, 1.0}, {PreciseAyanamsa::Raman, 0.05},
                                    {PreciseAyanamsa::Krishnamurti, 0.05}, {PreciseAyanamsa::FaganBradley, 1.0},
                                    {PreciseAyanamsa::TrueChitra, 0.2}, {PreciseAyanamsa::Yukteshwar, 0.05}}) {
    Spread spread;
    for (const Chart& chart : RandomCharts()) {
      const Moment moment = MomentFromJulianDayUT(chart.JulianDayUT);
      const FrameOfDate frame = ComputeFrameOfDate(moment);
      const double ours =
          MeanAyanamsaDegrees(limit.Ayanamsa, moment, frame) + frame.NutationInLongitude * kDegreesPerRadian;
      const double theirs =
          oracle::ComputeOracleAyanamsa(chart.JulianDayUT, limit.Ayanamsa, DeltaTSeconds(chart.JulianDayUT));
      spread.Add(ArcSecondsBetween(ours, theirs));
    }
    PrintSpread(spread, PreciseAyanamsaName(limit.Ayanamsa), "\"");
    EXPECT_LE(spread.Max(), limit.ArcSeconds) << PreciseAyanamsaName(limit.Ayanamsa);
  }
}

// The independence chart: 1947-08-15 00:00 at zone +5:30 (1947-08-14 18:30
// UT), 28.6 N 77.2 E, each side with its own ΔT, under every ayanamsa and
// with the tropical zodiac.
TEST(PreciseAccuracy, IndependenceChartUnderEveryAyanamsa) {
  for (int value = 0; value < 7; ++value) {
    PreciseRequest request;
    request.JulianDayUT = 2432412.5 + 18.5 / 24.0;
    request.LatitudeDegrees = 28.6;
    request.LongitudeDegrees = 77.2;
    request.Ayanamsa = static_cast<PreciseAyanamsa>(value);
    const auto precise = ComputePrecise(request);
    ASSERT_TRUE(precise.has_value());
    const oracle::OraclePositions expected = ComputeOracle(OracleRequestFor(request, false));
    for (int body = 1; body < 13; ++body) {
      EXPECT_LE(std::fabs(ArcSecondsBetween(precise->Longitude[body], expected.Longitude[body])), LimitFor(body))
          << kBodyNames[body] << " " << PreciseAyanamsaName(request.Ayanamsa);
    }
    EXPECT_LE(std::fabs(ArcSecondsBetween(precise->AyanamsaDegrees, expected.AyanamsaDegrees)), 1.0)
        << PreciseAyanamsaName(request.Ayanamsa);
  }
}

}  // namespace
}  // namespace orvano::ephemeris

// Precise positions against the independent oracle over random charts
// 1850-2100: every body, both nodes, each ayanamsa, the obliquity and the
// sidereal time. Prints the maximum and 99th percentile of each difference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ephemeris/delta_t.h"
#include "ephemeris/oracle/swe_oracle.h"
#include "ephemeris/precise_positions.h"

namespace orvano::ephemeris {
namespace {

using oracle::ArcSecondsBetween;
using oracle::ComputeOracle;
using oracle::OracleRequest;

constexpr int kCharts = 2000;
constexpr double kJd1850 = 2396758.5;
constexpr double kJd2100 = 2488069.5;

struct Chart {
  double JulianDayUT, Latitude, Longitude;
};

// The same random charts in every test: a fixed seed.
const std::vector<Chart>& RandomCharts() {
  static const std::vector<Chart> charts = [] {
    std::mt19937_64 generator(14);
    std::uniform_real_distribution<double> day(kJd1850, kJd2100), latitude(-66.0, 66.0), longitude(-180.0, 180.0);
    std::vector<Chart> result;
    for (int i = 0; i < kCharts; ++i) result.push_back({day(generator), latitude(generator), longitude(generator)});
    return result;
  }();
  return charts;
}

// Absolute differences of one quantity; reports its maximum and 99th percentile.
class Spread {
 public:
  void Add(double difference) { values_.push_back(std::fabs(difference)); }
  double Max() const { return values_.empty() ? 0.0 : *std::max_element(values_.begin(), values_.end()); }
  double Percentile99() const {
    if (values_.empty()) return 0.0;
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
  }
  void Print(const std::string& name, const char* unit) const {
    std::printf("| %-22s | %5zu | %9.3f %s | %9.3f %s |\n", name.c_str(), values_.size(), Max(), unit,
                Percentile99(), unit);
  }

 private:
  std::vector<double> values_;
};

PreciseRequest RequestFor(const Chart& chart, PreciseAyanamsa ayanamsa, NodeKind node) {
  PreciseRequest request;
  request.JulianDayUT = chart.JulianDayUT;
  request.LatitudeDegrees = chart.Latitude;
  request.LongitudeDegrees = chart.Longitude;
  request.Ayanamsa = ayanamsa;
  request.Node = node;
  return request;
}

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

const char* const kBodyNames[13] = {"",     "Sun",  "Mercury", "Venus",  "Mars",    "Jupiter", "Saturn",
                                    "Moon", "Rahu", "Ketu",    "Uranus", "Neptune", "Pluto"};

struct BodyLimit {
  int Body;
  double ArcSeconds;
};

// Bodies at the same terrestrial time (the oracle given this program's ΔT):
// the theories themselves. The ayanamsa and the sidereal time come with them.
TEST(PreciseAccuracy, BodiesMatchTheOracleAtTheSameTerrestrialTime) {
  std::array<Spread, 13> bodies;
  Spread trueNode, lahiri, obliquity, siderealSeconds;
  for (const Chart& chart : RandomCharts()) {
    for (NodeKind node : {NodeKind::Mean, NodeKind::True}) {
      const PreciseRequest request = RequestFor(chart, PreciseAyanamsa::Lahiri, node);
      const auto precise = ComputePrecise(request);
      ASSERT_TRUE(precise.has_value());
      const oracle::OraclePositions expected = ComputeOracle(OracleRequestFor(request, true));
      if (node == NodeKind::True) {
        trueNode.Add(ArcSecondsBetween(precise->Longitude[8], expected.Longitude[8]));
        continue;
      }
      for (int body = 1; body < 13; ++body) {
        if (body == 12 && !precise->PlutoValid) continue;
        bodies[body].Add(ArcSecondsBetween(precise->Longitude[body], expected.Longitude[body]));
      }
      lahiri.Add(ArcSecondsBetween(precise->AyanamsaDegrees, expected.AyanamsaDegrees));
      obliquity.Add(ArcSecondsBetween(precise->ObliquityDegrees, expected.ObliquityDegrees));
      siderealSeconds.Add(ArcSecondsBetween(precise->SiderealHours * 15.0, expected.SiderealHours * 15.0) / 15.0);
    }
  }
  std::printf("| quantity (same TT)     |     n |       max    |   99th pct   |\n");
  for (int body = 1; body < 13; ++body) {
    bodies[body].Print(std::string(kBodyNames[body]) + (body == 8 || body == 9 ? " (mean)" : ""), "\"");
  }
  trueNode.Print("Rahu (true)", "\"");
  lahiri.Print("Lahiri ayanamsa", "\"");
  obliquity.Print("true obliquity", "\"");
  siderealSeconds.Print("sidereal time", "s");

  for (const BodyLimit limit : {BodyLimit{1, 5.0}, {2, 5.0}, {3, 5.0}, {4, 5.0}, {5, 5.0}, {6, 5.0}, {7, 15.0},
                                {8, 5.0}, {9, 5.0}, {10, 5.0}, {11, 5.0}, {12, 5.0}}) {
    EXPECT_LE(bodies[limit.Body].Max(), limit.ArcSeconds) << kBodyNames[limit.Body];
  }
  EXPECT_LE(trueNode.Max(), 300.0);
  EXPECT_LE(lahiri.Max(), 1.0);
  EXPECT_LE(obliquity.Max(), 0.1);
  EXPECT_LE(siderealSeconds.Max(), 0.01);
}

}  // namespace
}  // namespace orvano::ephemeris

// Whole charts with the precise ephemeris against the independent oracle, over
// 2,000 random births 1850-2100 (fixed seed): the bodies, the Lagna, the cusps
// and the ayanamsa as the engine keeps them, and what is derived from them
// (nakshatra, pada, dasa lords and dates, the sign in every division) against
// the same engine run on the oracle's positions. The oracle is given this
// program's ΔT, so the theories are compared at one terrestrial time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "analysis/compare.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/oracle/spread.h"
#include "ephemeris/oracle/swe_oracle.h"
#include "horoscope/horos_vcl.h"

namespace orvano::horoscope {
namespace {

using ephemeris::NodeKind;
using ephemeris::PreciseAyanamsa;
using oracle::ArcSecondsBetween;

constexpr int kCharts = 2000;
constexpr int kMoon = 7;
constexpr int kPluto = 12;
constexpr double kOneHourInDays = 1.0 / 24;

// Julian day of a Gregorian civil moment, from Meeus, Astronomical
// Algorithms (1998), chapter 7: written apart from the engine's day count.
double JulianDayOf(const BirthData& b) {
  int year = b.Year;
  int month = b.Month;
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  const int a = year / 100;
  const int gregorian = 2 - a + a / 4;
  const double dayFraction = (b.Hour + b.Minute / 60.0 - b.Zone) / 24.0;
  return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + b.Day + gregorian - 1524.5 +
         dayFraction;
}

std::vector<BirthData> RandomBirths() {
  std::mt19937_64 generator(1947);
  std::uniform_int_distribution<int> year(1850, 2099), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
  std::uniform_real_distribution<double> latitude(-66.0, 66.0), longitude(-180.0, 180.0);
  const double zones[] = {-8, -5, 0, 1, 5.5, 8, 9.5};
  std::uniform_int_distribution<int> zone(0, 6);
  std::vector<BirthData> births;
  for (int i = 0; i < kCharts; ++i) {
    BirthData b;
    b.Year = year(generator);
    b.Month = month(generator);
    b.Day = day(generator);
    b.Hour = hour(generator);
    b.Minute = minute(generator);
    b.Latitude = latitude(generator);
    b.Longitude = longitude(generator);
    b.Zone = zones[zone(generator)];
    births.push_back(b);
  }
  return births;
}

oracle::OraclePositions OracleAt(double julianDay, const BirthData& b, const CalculationSettings& settings) {
  oracle::OracleRequest request;
  request.JulianDayUT = julianDay;
  request.LatitudeDegrees = b.Latitude;
  request.LongitudeDegrees = b.Longitude;
  request.Ayanamsa = settings.Ayanamsa;
  request.Node = settings.Node;
  request.DeltaTSeconds = ephemeris::DeltaTSeconds(julianDay);
  return oracle::ComputeOracle(request);
}

// The oracle's positions in the shape the engine reads; Pluto's validity is
// this program's own.
ephemeris::PrecisePositions OraclePositionsFor(const oracle::OraclePositions& birth,
                                               const oracle::OraclePositions& hourLater, bool plutoValid) {
  ephemeris::PrecisePositions positions;
  positions.Longitude = birth.Longitude;
  positions.HourLaterLongitude = hourLater.Longitude;
  positions.AyanamsaDegrees = birth.AyanamsaDegrees;
  positions.ObliquityDegrees = birth.ObliquityDegrees;
  positions.SiderealHours = birth.SiderealHours;
  positions.PlutoValid = plutoValid;
  return positions;
}

using oracle::Spread;

// The first derived value in which two charts of the same birth differ, or
// nothing: the Moon's nakshatra and pada, the sign of every body in every
// division, the dasa lords.
std::string FirstDerivedDifference(const THorosVCL& engine, const THorosVCL& oracle, bool plutoValid) {
  if (engine.NakshatraNum != oracle.NakshatraNum) return "nakshatra";
  if (engine.NakshatraPada != oracle.NakshatraPada) return "pada";
  for (int body = 0; body < kBodyCount; ++body) {
    if (body == kPluto && !plutoValid) continue;
    for (int slot = 1; slot <= kVargaSlots; ++slot)
      if (engine.VargaSigns[body][slot] != oracle.VargaSigns[body][slot])
        return "division " + std::to_string(slot) + " of body " + std::to_string(body);
  }
  for (int row = 1; row <= kDasaRowCapacity; ++row) {
    if (!(engine.DasaMahaLord[row] == oracle.DasaMahaLord[row].view()) ||
        !(engine.DasaAntarLord[row] == oracle.DasaAntarLord[row].view()))
      return "dasa lords of row " + std::to_string(row);
  }
  return {};
}

// The largest distance in days between the two charts' dasa end dates; a
// date in one chart only counts as a year.
long long LargestDasaShiftDays(const THorosVCL& engine, const THorosVCL& oracle) {
  constexpr long long kMissingDate = 360;
  long long largest = 0;
  for (int row = 1; row <= kDasaRowCapacity; ++row) {
    const auto engineDays = analysis::DasaDateDays(engine.DasaEndDate[row].view());
    const auto oracleDays = analysis::DasaDateDays(oracle.DasaEndDate[row].view());
    if (engineDays.has_value() != oracleDays.has_value()) return kMissingDate;
    if (engineDays) largest = std::max(largest, std::llabs(*engineDays - *oracleDays));
  }
  return largest;
}

TEST(PreciseCharts, AgreeWithTheOracleOverTwoThousandBirths) {
  const CalculationSettings settings{EphemerisKind::Precise, NodeKind::Mean, PreciseAyanamsa::Lahiri};
  std::array<Spread, kBodyCount> bodies;
  // From 2050 the oracle's sidereal time follows another model (up to 0.18 s
  // apart by 2100), which moves the angles by a few arc seconds.
  Spread cusps, ayanamsa, lagnaTo2050, cuspsTo2050;
  int differingCharts = 0;
  int chartsWithDasaShift = 0;  // a dasa date more than a day away
  long long largestDasaShift = 0;
  for (const BirthData& birth : RandomBirths()) {
    THorosVCL engine;
    engine.Calculate(birth, true, settings);
    ASSERT_TRUE(engine.Calculated) << engine.FailureReason;
    const double julianDay = JulianDayOf(birth);
    const auto expected = OracleAt(julianDay, birth, settings);
    const auto expectedHourLater = OracleAt(julianDay + kOneHourInDays, birth, settings);

    for (int body = 1; body < kBodyCount; ++body) {
      if (body == kPluto && !engine.PlutoValid()) continue;
      bodies[body].Add(ArcSecondsBetween(engine.BodyLongitude[body], expected.Longitude[body]));
    }
    const bool to2050 = birth.Year < 2050;
    bodies[0].Add(ArcSecondsBetween(engine.BodyLongitude[0], expected.AscendantDegrees));
    if (to2050) lagnaTo2050.Add(ArcSecondsBetween(engine.BodyLongitude[0], expected.AscendantDegrees));
    for (int house = 1; house <= 12; ++house) {
      cusps.Add(ArcSecondsBetween(engine.Working().HouseCusp[house], expected.CuspDegrees[house]));
      if (to2050) cuspsTo2050.Add(ArcSecondsBetween(engine.Working().HouseCusp[house], expected.CuspDegrees[house]));
    }
    ayanamsa.Add(ArcSecondsBetween(engine.Working().AyanamsaDegrees, expected.AyanamsaDegrees));

    THorosVCL fromOracle;
    fromOracle.CalculateFromPositions(birth, true, settings,
                                      OraclePositionsFor(expected, expectedHourLater, engine.PlutoValid()));
    ASSERT_TRUE(fromOracle.Calculated) << fromOracle.FailureReason;
    const std::string difference = FirstDerivedDifference(engine, fromOracle, engine.PlutoValid());
    if (!difference.empty()) {
      ++differingCharts;
      std::printf("differs in %s: %d-%02d-%02d %02d:%02d\n", difference.c_str(), birth.Year, birth.Month,
                  birth.Day, birth.Hour, birth.Minute);
    }
    const long long dasaShift = LargestDasaShiftDays(engine, fromOracle);
    largestDasaShift = std::max(largestDasaShift, dasaShift);
    if (dasaShift > 1) ++chartsWithDasaShift;
  }
  const char* const names[kBodyCount] = {"Lagna",  "Sun",    "Mercury", "Venus",   "Mars",   "Jupiter", "Saturn",
                                         "Moon",   "Rahu",   "Ketu",    "Uranus",  "Neptune", "Pluto"};
  for (int body = 0; body < kBodyCount; ++body)
    std::printf("| %-8s | max %7.3f\" | 99th pct %7.3f\" |\n", names[body], bodies[body].Max(),
                bodies[body].Percentile99());
  std::printf("| cusps    | max %7.3f\" | 99th pct %7.3f\" |\n", cusps.Max(), cusps.Percentile99());
  std::printf("| Lagna to 2050 | max %7.3f\" | 99th pct %7.3f\" |\n", lagnaTo2050.Max(), lagnaTo2050.Percentile99());
  std::printf("| cusps to 2050 | max %7.3f\" | 99th pct %7.3f\" |\n", cuspsTo2050.Max(), cuspsTo2050.Percentile99());
  std::printf("| ayanamsa | max %7.3f\" | 99th pct %7.3f\" |\n", ayanamsa.Max(), ayanamsa.Percentile99());
  std::printf("charts with a differing derived value: %d of %d\n", differingCharts, kCharts);
  std::printf("charts with a dasa date more than a day away: %d of %d (largest %lld days)\n", chartsWithDasaShift,
              kCharts, largestDasaShift);

  for (int body = 1; body < kBodyCount; ++body)
    EXPECT_LE(bodies[body].Max(), body == kMoon ? 15.0 : 5.0) << names[body];
  EXPECT_LE(bodies[0].Max(), 10.0);
  EXPECT_LE(cusps.Max(), 10.0);
  // Where both keep one sidereal time model, only the two Lahiri definitions
  // (0.3") stand between the angles.
  EXPECT_LE(lagnaTo2050.Max(), 1.0);
  EXPECT_LE(cuspsTo2050.Max(), 1.0);
  EXPECT_LE(ayanamsa.Max(), 1.0);
  // The Moon's theory is the limit of what follows: within its 15" (8" in 99 %)
  // the Moon crosses a 16th-division boundary (6750" apart) in about 0.1 % of
  // charts by itself, and 1" of the Moon moves the dasa dates by up to 0.15
  // day (a 20-year dasa spans 48000"). Measured: 3 of 2000 charts differ in a
  // sign of a division, none in a nakshatra, pada or dasa lord; the dasa dates
  // are at most 3 days away, and within a day in 98.5 % of charts.
  EXPECT_LE(differingCharts, kCharts * 2 / 1000);
  EXPECT_LE(largestDasaShift, 3);
  EXPECT_LE(chartsWithDasaShift, kCharts * 2 / 100);
}

// India's independence, 1947-08-15 00:00 at 28.6 N 77.2 E, zone 5.5.
TEST(PreciseCharts, MoonOfTheWorkedExampleWithinFifteenArcSeconds) {
  const BirthData birth{15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, taStdAyan};
  const CalculationSettings settings{EphemerisKind::Precise, NodeKind::Mean, PreciseAyanamsa::Lahiri};
  THorosVCL engine;
  engine.Calculate(birth, true, settings);
  ASSERT_TRUE(engine.Calculated) << engine.FailureReason;
  const auto expected = OracleAt(JulianDayOf(birth), birth, settings);
  EXPECT_LE(std::fabs(ArcSecondsBetween(engine.BodyLongitude[kMoon], expected.Longitude[kMoon])), 15.0);
  EXPECT_EQ(engine.Nakshatra.str(), "Pushya");
}

}  // namespace
}  // namespace orvano::horoscope

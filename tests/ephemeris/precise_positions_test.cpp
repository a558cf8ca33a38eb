// ComputePrecise's contract: refused input, the admitted span, ranges of the
// results, Ketu opposite Rahu, the hour-later positions, Pluto's validity
// flag, and the ayanamsa names.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "ephemeris/delta_t.h"
#include "ephemeris/precise_positions.h"

namespace orvano::ephemeris {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kJ2000 = 2451545.0;

PreciseRequest At(double julianDayUT, double latitude = 28.6, double longitude = 77.2) {
  PreciseRequest request;
  request.JulianDayUT = julianDayUT;
  request.LatitudeDegrees = latitude;
  request.LongitudeDegrees = longitude;
  return request;
}

struct RefusedCase {
  const char* Name;
  PreciseRequest Request;
};

class RefusedInput : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedInput, GivesNoPositions) { EXPECT_FALSE(ComputePrecise(GetParam().Request).has_value()); }

PreciseRequest WithAyanamsa(int value) {
  PreciseRequest request = At(kJ2000);
  request.Ayanamsa = static_cast<PreciseAyanamsa>(value);
  return request;
}

PreciseRequest WithNode(int value) {
  PreciseRequest request = At(kJ2000);
  request.Node = static_cast<NodeKind>(value);
  return request;
}

PreciseRequest WithDeltaTModel(int value) {
  PreciseRequest request = At(kJ2000);
  request.DeltaT = static_cast<DeltaTModel>(value);
  return request;
}

INSTANTIATE_TEST_SUITE_P(
    PrecisePositions, RefusedInput,
    ::testing::Values(RefusedCase{"NaNDay", At(kNaN)}, RefusedCase{"InfiniteDay", At(kInfinity)},
                      RefusedCase{"MinusInfiniteDay", At(-kInfinity)}, RefusedCase{"NaNLatitude", At(kJ2000, kNaN)},
                      RefusedCase{"NaNLongitude", At(kJ2000, 0.0, kNaN)},
                      RefusedCase{"InfiniteLongitude", At(kJ2000, 0.0, kInfinity)},
                      RefusedCase{"LatitudeBeyondPole", At(kJ2000, 90.001)},
                      RefusedCase{"LongitudeBeyond180", At(kJ2000, 0.0, -180.5)},
                      RefusedCase{"BeforeTheSpan", At(kEarliestJulianDayUT - 1e-6)},
                      RefusedCase{"HourLaterAfterTheSpan", At(kLatestJulianDayUT - 0.5 / 24.0)},
                      RefusedCase{"HugeDay", At(1e300)}, RefusedCase{"UnknownAyanamsa", WithAyanamsa(99)},
                      RefusedCase{"NegativeAyanamsa", WithAyanamsa(-1)}, RefusedCase{"UnknownNode", WithNode(2)},
                      RefusedCase{"UnknownDeltaTModel", WithDeltaTModel(2)}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// The ends of the span and of the coordinate ranges are admitted, and every
// result lies in its range there.
TEST(PrecisePositions, EdgesOfTheSpanGiveResultsInRange) {
  for (const PreciseRequest& request : {At(kEarliestJulianDayUT, -90.0, -180.0),
                                        At(kLatestJulianDayUT - 1.0 / 24.0, 90.0, 180.0), At(kJ2000, 0.0, 0.0)}) {
    const auto positions = ComputePrecise(request);
    ASSERT_TRUE(positions.has_value()) << request.JulianDayUT;
    for (int body = 1; body < 13; ++body) {
      EXPECT_GE(positions->Longitude[body], 0.0);
      EXPECT_LT(positions->Longitude[body], 360.0);
      EXPECT_GE(positions->HourLaterLongitude[body], 0.0);
      EXPECT_LT(positions->HourLaterLongitude[body], 360.0);
    }
    EXPECT_EQ(positions->Longitude[0], 0.0);
    EXPECT_GE(positions->SiderealHours, 0.0);
    EXPECT_LT(positions->SiderealHours, 24.0);
    EXPECT_NEAR(positions->ObliquityDegrees, 23.44, 0.3);
  }
}

double Opposite(double degrees) { return std::fmod(degrees + 180.0, 360.0); }

TEST(PrecisePositions, KetuIsOppositeRahuForBothNodes) {
  for (NodeKind node : {NodeKind::Mean, NodeKind::True}) {
    PreciseRequest request = At(2440000.25);
    request.Node = node;
    const auto positions = ComputePrecise(request);
    ASSERT_TRUE(positions.has_value());
    EXPECT_NEAR(positions->Longitude[9], Opposite(positions->Longitude[8]), 1e-9);
    EXPECT_NEAR(positions->HourLaterLongitude[9], Opposite(positions->HourLaterLongitude[8]), 1e-9);
  }
}

// The hour-later positions are the positions of the moment an hour later
// (to the light-time estimate's 0.2″).
TEST(PrecisePositions, HourLaterMatchesARequestAnHourLater) {
  // Dates over the whole span: Mercury to Neptune reach the hour later along
  // their orbits, the others are evaluated there.
  for (double jd = kEarliestJulianDayUT + 0.3; jd < kLatestJulianDayUT - 1.0; jd += 3652.5 * 1.37) {
    const auto now = ComputePrecise(At(jd));
    const auto later = ComputePrecise(At(jd + 1.0 / 24.0));
    ASSERT_TRUE(now.has_value() && later.has_value());
    for (int body = 1; body < 13; ++body) {
      EXPECT_NEAR(now->HourLaterLongitude[body], later->Longitude[body], 0.3 / 3600.0) << body << " at " << jd;
    }
  }
  // The Moon moves about half a degree an hour.
  const auto now = ComputePrecise(At(2447000.3));
  ASSERT_TRUE(now.has_value());
  EXPECT_NEAR(now->HourLaterLongitude[7] - now->Longitude[7], 0.55, 0.15);
}

// Tropical positions: no ayanamsa from the true equinox.
TEST(PrecisePositions, NoneIsTropical) {
  PreciseRequest request = At(kJ2000);
  request.Ayanamsa = PreciseAyanamsa::None;
  const auto tropical = ComputePrecise(request);
  request.Ayanamsa = PreciseAyanamsa::Lahiri;
  const auto lahiri = ComputePrecise(request);
  ASSERT_TRUE(tropical.has_value() && lahiri.has_value());
  EXPECT_EQ(tropical->AyanamsaDegrees, 0.0);
  for (int body = 1; body < 13; ++body) {
    EXPECT_NEAR(std::fmod(lahiri->Longitude[body] + lahiri->AyanamsaDegrees, 360.0), tropical->Longitude[body],
                1e-9);
  }
}

TEST(PrecisePositions, PlutoIsFlaggedOutsideItsTheory) {
  struct Case {
    double JulianDayUT;
    bool Valid;
  };
  for (const Case c : {Case{kPlutoEarliestJulianDayUT - 1.0, false}, {kPlutoEarliestJulianDayUT, true},
                       {kJ2000, true}, {kPlutoLatestJulianDayUT, true}, {kPlutoLatestJulianDayUT + 1.0, false},
                       {kEarliestJulianDayUT, false}}) {
    const auto positions = ComputePrecise(At(c.JulianDayUT));
    ASSERT_TRUE(positions.has_value());
    EXPECT_EQ(positions->PlutoValid, c.Valid) << c.JulianDayUT;
  }
}

// libnova caches each body's last position in static variables: two threads
// must get what one thread gets.
TEST(PrecisePositions, TwoThreadsGetTheSameResultsAsOne) {
  constexpr int kRequests = 12;
  std::vector<PrecisePositions> sequential, parallel(kRequests);
  for (int i = 0; i < kRequests; ++i) sequential.push_back(*ComputePrecise(At(2430000.0 + 977.7 * i)));
  std::thread other([&parallel] {
    for (int i = 0; i < kRequests; i += 2) parallel[i] = *ComputePrecise(At(2430000.0 + 977.7 * i));
  });
  for (int i = 1; i < kRequests; i += 2) parallel[i] = *ComputePrecise(At(2430000.0 + 977.7 * i));
  other.join();
  for (int i = 0; i < kRequests; ++i) {
    EXPECT_EQ(parallel[i].Longitude, sequential[i].Longitude) << i;
    EXPECT_EQ(parallel[i].HourLaterLongitude, sequential[i].HourLaterLongitude) << i;
  }
}

// The ΔT reported is the chosen model's, and the Moon moves by it: in 2090
// Espenak & Meeus run 100 s ahead of the default.
TEST(PrecisePositions, ChosenDeltaTModelIsUsedAndReported) {
  const double jd2090 = 2484407.5;
  PreciseRequest request = At(jd2090);
  const auto byDefault = ComputePrecise(request);
  request.DeltaT = DeltaTModel::EspenakMeeus2006;
  const auto byEspenakMeeus = ComputePrecise(request);
  ASSERT_TRUE(byDefault.has_value() && byEspenakMeeus.has_value());
  EXPECT_NEAR(byDefault->DeltaTSeconds, DeltaTSeconds(jd2090), 1e-5);
  EXPECT_NEAR(byEspenakMeeus->DeltaTSeconds, DeltaTSeconds(jd2090, DeltaTModel::EspenakMeeus2006), 1e-5);
  const double seconds = byEspenakMeeus->DeltaTSeconds - byDefault->DeltaTSeconds;
  EXPECT_GT(seconds, 50.0);
  // The Moon's mean motion is 0.549″ per second of time.
  EXPECT_NEAR((byEspenakMeeus->Longitude[7] - byDefault->Longitude[7]) * 3600.0, 0.549 * seconds, 0.1 * seconds);
}

TEST(PrecisePositions, AyanamsaNames) {
  struct Case {
    PreciseAyanamsa Ayanamsa;
    const char* Name;
  };
  for (const Case c : {Case{PreciseAyanamsa::Lahiri, "lahiri"}, {PreciseAyanamsa::Raman, "raman"},
                       {PreciseAyanamsa::Krishnamurti, "kp"}, {PreciseAyanamsa::FaganBradley, "fagan-bradley"},
                       {PreciseAyanamsa::TrueChitra, "true-chitra"}, {PreciseAyanamsa::Yukteshwar, "yukteshwar"},
                       {PreciseAyanamsa::None, "none"}, {static_cast<PreciseAyanamsa>(42), ""}}) {
    EXPECT_STREQ(PreciseAyanamsaName(c.Ayanamsa), c.Name);
  }
}

}  // namespace
}  // namespace orvano::ephemeris

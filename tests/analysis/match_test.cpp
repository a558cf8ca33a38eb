// A match from two horoscopes: who is the bride matters, uncalculated charts
// give no match, and the Mars signs come from the horoscope's longitudes.
#include "analysis/match.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvano::analysis {
namespace {

using horoscope::THorosVCL;

THorosVCL Chart(double lagna, double moon, double venus, double mars, double jupiter) {
  THorosVCL chart;
  chart.Calculated = true;
  chart.BodyLongitude[horoscope::kLagna] = lagna;
  chart.BodyLongitude[horoscope::kMoon] = moon;
  chart.BodyLongitude[horoscope::kVenus] = venus;
  chart.BodyLongitude[horoscope::kMars] = mars;
  chart.BodyLongitude[horoscope::kJupiter] = jupiter;
  return chart;
}

TEST(Match, TheFirstHoroscopeIsTheBride) {
  // A Rohini Moon and a Mrigashira Moon: 36 with the Rohini bride, 35 the
  // other way round (gana is read from the bride's side).
  const THorosVCL rohini = Chart(10.0, 41.0, 100.0, 200.0, 300.0);
  const THorosVCL mrigashira = Chart(10.0, 54.5, 100.0, 200.0, 300.0);
  const auto match = MatchHoroscopes(rohini, mrigashira);
  ASSERT_TRUE(match);
  EXPECT_EQ(match->ashtakoota.total, 36.0);
  EXPECT_EQ(match->bride.star.nakshatra, 3);
  EXPECT_EQ(match->groom.star.nakshatra, 4);
  EXPECT_EQ(MatchHoroscopes(mrigashira, rohini)->ashtakoota.total, 35.0);
}

TEST(Match, MarsSignsComeFromTheLongitudes) {
  // Lagna in Aries, Mars in Libra: the 7th from the Lagna.
  const THorosVCL afflicted = Chart(15.0, 70.0, 130.0, 190.0, 35.0);
  const THorosVCL free = Chart(15.0, 15.0, 15.0, 70.0, 70.0);
  const auto match = MatchHoroscopes(afflicted, free);
  ASSERT_TRUE(match);
  EXPECT_EQ(match->bride.signs.mars, 7);
  EXPECT_EQ(match->bride.mars.fromReference[0].house, 7);
  EXPECT_TRUE(match->bride.mars.afflicted);
  EXPECT_FALSE(match->groom.mars.afflicted);
  EXPECT_EQ(match->marsBalance, MarsBalance::BrideOnly);
}

TEST(Match, NoMatchWithoutTwoCalculatedHoroscopes) {
  const THorosVCL calculated = Chart(10.0, 41.0, 100.0, 200.0, 300.0);
  THorosVCL uncalculated = calculated;
  uncalculated.Calculated = false;
  EXPECT_FALSE(MatchHoroscopes(calculated, uncalculated));
  EXPECT_FALSE(MatchHoroscopes(uncalculated, calculated));
}

TEST(BirthStarFromLongitude, TakesAnyFiniteLongitudeModulo360) {
  EXPECT_EQ(BirthStarFromMoonLongitude(-1.0)->nakshatra, 26);
  EXPECT_EQ(BirthStarFromMoonLongitude(-1.0)->sign, 12);
  EXPECT_EQ(BirthStarFromMoonLongitude(360.0)->nakshatra, 0);
  EXPECT_EQ(BirthStarFromMoonLongitude(-1e-20)->sign, 1);
  EXPECT_EQ(BirthStarFromMoonLongitude(30.0)->pada, 2);  // Krittika pada 2 begins at 30 deg
  EXPECT_FALSE(BirthStarFromMoonLongitude(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(BirthStarFromMoonLongitude(std::numeric_limits<double>::infinity()));
}

}  // namespace
}  // namespace orvano::analysis

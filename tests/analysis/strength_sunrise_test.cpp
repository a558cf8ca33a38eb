// Sunrise, sunset and the Vedic day, against the Swiss Ephemeris (Astrodienst)
// rise and set routine, swe_rise_trans, as an independent almanac: its own
// solar theory (Moshier's, here), its own refraction model (Bennett's formula
// at 1013.25 hPa and 15 °C) and the Sun's true semi-diameter.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <string>

#include "analysis/sunrise.h"
#include "horoscope/steps.h"
#include "horoscope/types.h"

namespace orvano::analysis {
namespace {

using horoscope::BirthData;

struct PlaceCase {
  const char* name;
  BirthData birth;
  SunriseDefinition definition;
};

std::string CaseName(const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; }

BirthData Birth(int year, int month, int day, int hour, int minute, double latitude, double longitude,
                double zone) {
  BirthData birth;
  birth.Year = year;
  birth.Month = month;
  birth.Day = day;
  birth.Hour = hour;
  birth.Minute = minute;
  birth.Latitude = latitude;
  birth.Longitude = longitude;
  birth.Zone = zone;
  return birth;
}

int32_t OracleFlags(SunriseDefinition definition) {
  switch (definition) {
    case SunriseDefinition::UpperLimb: return 0;
    case SunriseDefinition::CentreRefracted: return SE_BIT_DISC_CENTER;
    case SunriseDefinition::CentreGeometric: return SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION;
  }
  return 0;
}

// The oracle's first rise or set after a moment.
double OracleEvent(double after, const BirthData& birth, int32_t event, SunriseDefinition definition) {
  double place[3] = {birth.Longitude, birth.Latitude, 0.0};
  double found = 0.0;
  char error[256] = {};
  const int32_t status = swe_rise_trans(after, SE_SUN, nullptr, SEFLG_MOSEPH, event | OracleFlags(definition),
                                        place, 1013.25, 15.0, &found, error);
  EXPECT_EQ(status, 0) << error;
  return found;
}

constexpr double kSecondsPerDay = 86400.0;

class SunriseAgainstOracle : public testing::TestWithParam<PlaceCase> {};

TEST_P(SunriseAgainstOracle, WithinAMinute) {
  const PlaceCase& c = GetParam();
  const double birth = horoscope::JulianDayUT(c.birth);
  const VedicDay day = VedicDayOf(birth, c.birth.Latitude, c.birth.Longitude, c.birth.Zone, {c.definition, {}});
  ASSERT_EQ(day.status, SunStatus::RisesAndSets) << day.note;
  EXPECT_LE(day.sunrise, birth);
  EXPECT_GT(day.nextSunrise, birth);
  const double rise = OracleEvent(day.sunrise - 0.2, c.birth, SE_CALC_RISE, c.definition);
  const double set = OracleEvent(day.sunrise, c.birth, SE_CALC_SET, c.definition);
  const double next = OracleEvent(day.sunrise + 0.2, c.birth, SE_CALC_RISE, c.definition);
  EXPECT_NEAR(day.sunrise, rise, 60.0 / kSecondsPerDay) << ClockTextOf(day.sunrise, c.birth.Zone) << " vs "
                                                         << ClockTextOf(rise, c.birth.Zone);
  EXPECT_NEAR(day.sunset, set, 60.0 / kSecondsPerDay) << ClockTextOf(day.sunset, c.birth.Zone) << " vs "
                                                       << ClockTextOf(set, c.birth.Zone);
  EXPECT_NEAR(day.nextSunrise, next, 60.0 / kSecondsPerDay);
  EXPECT_GE(day.ghatisSinceSunrise, 0.0);
  EXPECT_LT(day.ghatisSinceSunrise, 60.0);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SunriseAgainstOracle,
    testing::Values(
        PlaceCase{"NewDelhiBeforeSunrise", Birth(1947, 8, 15, 0, 0, 28.6, 77.2, 5.5), SunriseDefinition::UpperLimb},
        PlaceCase{"BangaloreAfternoon", Birth(1918, 10, 16, 14, 22, 13.0, 77.583, 5.5), SunriseDefinition::UpperLimb},
        PlaceCase{"LondonMidsummer", Birth(2000, 6, 21, 12, 0, 51.5, -0.12, 1.0), SunriseDefinition::UpperLimb},
        PlaceCase{"SydneyEvening", Birth(2021, 12, 1, 21, 30, -33.87, 151.21, 11.0), SunriseDefinition::UpperLimb},
        PlaceCase{"ReykjavikWinterNoon", Birth(2020, 1, 15, 12, 0, 64.15, -21.94, 0.0), SunriseDefinition::UpperLimb},
        PlaceCase{"QuitoCentre", Birth(1990, 3, 21, 6, 10, -0.22, -78.51, -5.0), SunriseDefinition::CentreRefracted},
        PlaceCase{"HonoluluGeometricCentre", Birth(1975, 11, 2, 23, 59, 21.3, -157.86, -10.0),
                  SunriseDefinition::CentreGeometric},
        PlaceCase{"DateLineEast", Birth(2010, 7, 4, 3, 0, -17.7, 179.9, 12.0), SunriseDefinition::UpperLimb}),
    CaseName);

struct PolarCase {
  const char* name;
  BirthData birth;
  SunStatus status;
  bool dayBirth;
};

std::string PolarName(const testing::TestParamInfo<PolarCase>& info) { return info.param.name; }

class PolarAndUnavailableDays : public testing::TestWithParam<PolarCase> {};

// Where the Sun gives no day, the day is still a whole one of 06:00 to 06:00
// local mean time, every number finite and the note says why.
TEST_P(PolarAndUnavailableDays, FallBackToMeanTimeWithANote) {
  const PolarCase& c = GetParam();
  const double birth = horoscope::JulianDayUT(c.birth);
  const VedicDay day = VedicDayOf(birth, c.birth.Latitude, c.birth.Longitude, c.birth.Zone);
  EXPECT_EQ(day.status, c.status);
  EXPECT_FALSE(day.note.empty());
  EXPECT_EQ(day.dayBirth, c.dayBirth);
  EXPECT_LE(day.sunrise, birth);
  EXPECT_GT(day.nextSunrise, birth);
  EXPECT_DOUBLE_EQ(day.nextSunrise - day.sunrise, 1.0);
  for (const double value : {day.sunrise, day.sunset, day.nextSunrise, day.ghatisSinceSunrise, day.sunHourAngle})
    EXPECT_TRUE(std::isfinite(value));
  EXPECT_GE(day.ghatisSinceSunrise, 0.0);
  EXPECT_LT(day.ghatisSinceSunrise, 60.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolarAndUnavailableDays,
    testing::Values(PolarCase{"TromsoMidsummer", Birth(2020, 6, 21, 12, 0, 69.65, 18.96, 2.0), SunStatus::PolarDay, true},
                    PolarCase{"TromsoMidwinter", Birth(2020, 12, 21, 12, 0, 69.65, 18.96, 1.0), SunStatus::PolarNight,
                              false},
                    PolarCase{"McMurdoDecember", Birth(2020, 12, 21, 3, 0, -77.85, 166.67, 13.0), SunStatus::PolarDay,
                              true},
                    PolarCase{"NorthPoleMarchBefore", Birth(2021, 3, 1, 0, 0, 90.0, 0.0, 0.0), SunStatus::PolarNight,
                              false},
                    PolarCase{"YearBeyondTheEphemeris", Birth(500, 5, 5, 20, 0, 10.0, 10.0, 0.0),
                              SunStatus::Unavailable, false},
                    PolarCase{"LatitudeBeyondThePole", Birth(2000, 1, 1, 9, 0, 95.0, 10.0, 0.0),
                              SunStatus::Unavailable, true}),
    PolarName);

// KP practice and the weekday: a birth after midnight but before sunrise
// belongs to the previous day; 1947-08-15 00:00 IST is still Thursday's.
TEST(VedicDay, BirthBeforeSunriseKeepsThePreviousWeekday) {
  const BirthData birth = Birth(1947, 8, 15, 0, 0, 28.6, 77.2, 5.5);
  const VedicDay day = VedicDayOf(horoscope::JulianDayUT(birth), birth.Latitude, birth.Longitude, birth.Zone);
  EXPECT_EQ(day.weekday, 4);
  EXPECT_EQ(day.weekdayLord, horoscope::kJupiter);
  EXPECT_FALSE(day.dayBirth);
  EXPECT_EQ(CivilWeekdayOf(horoscope::JulianDayUT(birth), birth.Zone), 5);
  EXPECT_EQ(ClockTextOf(day.sunrise, birth.Zone).substr(0, 10), "1947-08-14");
  EXPECT_EQ(ClockTextOf(day.nextSunrise, birth.Zone).substr(0, 10), "1947-08-15");
}

// Horas from sunrise: the first is the weekday lord's, then the Chaldean
// order (Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon) runs on.
TEST(VedicDay, HoraLordsFollowTheChaldeanOrderFromSunrise) {
  const BirthData birth = Birth(2000, 1, 1, 12, 0, 0.0, 0.0, 0.0);  // Saturday noon on the equator
  const double julian = horoscope::JulianDayUT(birth);
  const VedicDay reference = VedicDayOf(julian, 0.0, 0.0, 0.0);
  const double hour = (reference.nextSunrise - reference.sunrise) / 24.0;
  const int expected[] = {horoscope::kSaturn, horoscope::kJupiter, horoscope::kMars, horoscope::kSun,
                          horoscope::kVenus,  horoscope::kMercury, horoscope::kMoon, horoscope::kSaturn};
  for (int k = 0; k < 8; ++k) {
    const double moment = reference.sunrise + (k + 0.5) * hour;
    const VedicDay day = VedicDayOf(moment, 0.0, 0.0, 0.0);
    EXPECT_EQ(day.weekday, 6) << k;  // 2000-01-01 was a Saturday
    EXPECT_EQ(day.horaLord, expected[k]) << "hora " << k;
  }
}

TEST(VedicDay, ClockTextIsOnTheBirthClock) {
  EXPECT_EQ(ClockTextOf(2451545.0, 5.5), "2000-01-01T17:30:00");
  EXPECT_EQ(ClockTextOf(2451544.5, -1.0), "1999-12-31T23:00:00");
}

}  // namespace
}  // namespace orvano::analysis

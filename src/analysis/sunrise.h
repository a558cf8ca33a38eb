// Sunrise, sunset and the Vedic day (sunrise to sunrise) around a birth, from
// the precise Sun of the ephemeris: the weekday counted from sunrise, the
// lord of the hora, day or night birth and the ghatis elapsed since sunrise.
//
// In: the birth moment as a UT Julian day, the place (degrees, north and
// east positive) and the zone of the birth's clock (hours east). Out: the
// moments as UT Julian days. Where the Sun does not rise or set that day
// (inside the polar circles) or the moment lies outside the ephemeris, the day
// falls back to the civil day with stand-in moments 06:00 and 18:00 local mean
// time, `status` says which case it is and `note` says it in words; no field
// is ever NaN.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "horoscope/horos_vcl.h"

namespace orvano::analysis {

// Which point of the Sun marks sunrise and sunset. Almanacs take the upper
// limb with the standard refraction of 34′ (altitude of the centre −50′,
// refraction plus the mean semi-diameter 16′); the Hindu siddhantas take the
// centre of the disc on the horizon, with or without refraction.
enum class SunriseDefinition : std::uint8_t { UpperLimb, CentreRefracted, CentreGeometric };

// "upper-limb", "centre", "centre-geometric".
std::string_view SunriseDefinitionName(SunriseDefinition definition);

// Unavailable: the moment lies outside the precise ephemeris's span, or the
// place is no place on Earth.
enum class SunStatus : std::uint8_t { RisesAndSets, PolarDay, PolarNight, Unavailable };

// The lord of the hora: horas of equal length, 1/24 of the Vedic day (2½
// ghatis), the first ruled by the weekday's lord (B.V. Raman, "Graha and
// Bhava Balas", ch. V, hora bala); or, as a choice, the unequal horas of
// the planetary hours, 1/12 of the day and of the night.
enum class HoraLength : std::uint8_t { EqualHours, DayAndNightTwelfths };

struct VedicDayOptions {
  SunriseDefinition definition = SunriseDefinition::UpperLimb;
  HoraLength hora = HoraLength::EqualHours;
};

struct VedicDay {
  SunStatus status = SunStatus::RisesAndSets;
  // The sunrise that begins the Vedic day of the birth, the sunset of that
  // day and the next sunrise (UT Julian days): sunrise <= birth < nextSunrise.
  double sunrise = 0.0;
  double sunset = 0.0;
  double nextSunrise = 0.0;
  int weekday = 0;      // of the Vedic day, 0 Sunday .. 6 Saturday
  int weekdayLord = 0;  // body index
  int horaLord = 0;     // body index
  bool dayBirth = true; // born between sunrise and sunset
  double ghatisSinceSunrise = 0.0;  // 60 ghatis to the Vedic day
  // Sun's hour angle at birth, degrees in [0, 360): 0 at local apparent noon.
  double sunHourAngle = 0.0;
  // Kali ahargana of the Vedic day: days elapsed since the Kali epoch
  // (JD 588465.5, a Friday).
  long long kaliAhargana = 0;
  std::string note;  // empty when the Sun rises and sets
};

// The Vedic day of a birth; zone is the birth clock's hours east of
// Greenwich, used to name the civil date of each sunrise.
VedicDay VedicDayOf(double birthJulianDayUT, double latitude, double longitude, double zone,
                    const VedicDayOptions& options = {});

// The Vedic day of a calculated horoscope's birth.
VedicDay VedicDayOf(const horoscope::THorosVCL& horoscope, const VedicDayOptions& options = {});

// Weekday 0 Sunday .. 6 Saturday of the civil date holding a UT Julian day on
// the clock of zone (hours east).
int CivilWeekdayOf(double julianDayUT, double zone);

// The body index of the lord of weekday 0..6 (Sunday the Sun ...).
int WeekdayLordOf(int weekday);

// "Sunday" .. "Saturday" for weekday 0..6.
std::string_view WeekdayName(int weekday);

// "equal" or "twelfths".
std::string_view HoraLengthName(HoraLength hora);

// "YYYY-MM-DDTHH:MM:SS" of a UT Julian day on the clock of zone, to the
// nearest second.
std::string ClockTextOf(double julianDayUT, double zone);

}  // namespace orvano::analysis

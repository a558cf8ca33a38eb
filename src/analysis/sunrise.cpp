// Sunrise and sunset from the precise Sun, and the Vedic day around a birth.
//
// The Sun is taken once from the precise ephemeris at the birth moment (its
// apparent longitude, and its motion over the following hour) and carried
// linearly over the two days either side: the Sun's daily motion changes by
// under 0.001° a day, so the carried longitude stays within a few arc
// seconds, under a second of time at the horizon. Right ascension and
// declination follow from the true obliquity (the Sun's latitude, under 1″,
// is neglected), the hour angle from the local apparent sidereal time
// advancing at 360.98564736629° a day. Each event is found by Newton steps on
// the hour angle of the horizon crossing: cos H₀ = (sin h₀ − sin φ sin δ) /
// (cos φ cos δ), J. Meeus, "Astronomical Algorithms" (2nd ed., 1998), ch. 15.
#include "analysis/sunrise.h"

#include <array>
#include <cmath>
#include <optional>

#include "analysis/clock_time.h"
#include "ephemeris/precise_positions.h"
#include "horoscope/steps.h"

namespace orvano::analysis {
namespace {

using horoscope::kJupiter;
using horoscope::kMars;
using horoscope::kMercury;
using horoscope::kMoon;
using horoscope::kSaturn;
using horoscope::kSun;
using horoscope::kVenus;

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180.0;
constexpr double kSiderealDegreesPerDay = 360.98564736629;
constexpr double kKaliEpochDayNumber = 588466.0;  // JD day number of the Friday the Kali epoch began
constexpr double kUnixEpochJulianDay = 2440587.5;  // 1970-01-01 0h
constexpr double kLargestDayNumber = 1e11;         // far beyond any date a chart admits

double Sin(double degrees) { return std::sin(degrees * kRadiansPerDegree); }
double Cos(double degrees) { return std::cos(degrees * kRadiansPerDegree); }

// degrees reduced to (−180, 180].
double Signed(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced > 180.0) reduced -= 360.0;
  if (reduced <= -180.0) reduced += 360.0;
  return reduced;
}

double Unsigned(double degrees) {
  const double reduced = Signed(degrees);
  return reduced < 0.0 ? reduced + 360.0 : reduced;
}

double HorizonAltitude(SunriseDefinition definition) {
  switch (definition) {
    case SunriseDefinition::UpperLimb: return -50.0 / 60.0;
    case SunriseDefinition::CentreRefracted: return -34.0 / 60.0;
    case SunriseDefinition::CentreGeometric: return 0.0;
  }
  return -50.0 / 60.0;
}

// The Sun of one birth carried over the days around it.
class SunNearBirth {
 public:
  SunNearBirth(double epoch, const ephemeris::PrecisePositions& at)
      : epoch_(epoch),
        longitude_(at.Longitude[kSun] + at.AyanamsaDegrees),
        degreesPerDay_(24.0 * Signed(at.HourLaterLongitude[kSun] - at.Longitude[kSun])),
        obliquity_(at.ObliquityDegrees),
        siderealDegrees_(at.SiderealHours * 15.0) {}

  double Declination(double julianDay) const {
    return std::asin(Sin(obliquity_) * Sin(LongitudeAt(julianDay))) / kRadiansPerDegree;
  }

  // Local hour angle, degrees in (−180, 180].
  double HourAngle(double julianDay) const {
    const double lambda = LongitudeAt(julianDay);
    const double rightAscension = std::atan2(Sin(lambda) * Cos(obliquity_), Cos(lambda)) / kRadiansPerDegree;
    return Signed(siderealDegrees_ + kSiderealDegreesPerDay * (julianDay - epoch_) - rightAscension);
  }

 private:
  double LongitudeAt(double julianDay) const { return longitude_ + degreesPerDay_ * (julianDay - epoch_); }

  double epoch_, longitude_, degreesPerDay_, obliquity_, siderealDegrees_;
};

enum class Crossing { Rising, Setting };

// cos H₀ of the horizon crossing at the Sun's declination; beyond ±1 the
// Sun stays above (< −1) or below (> 1) the horizon all day.
double CosineOfHalfArc(const SunNearBirth& sun, double julianDay, double latitude, double altitude) {
  const double declination = sun.Declination(julianDay);
  return (Sin(altitude) - Sin(latitude) * Sin(declination)) / (Cos(latitude) * Cos(declination));
}

// The crossing nearest the guess, or nullopt when the Sun does not cross.
std::optional<double> CrossingNear(const SunNearBirth& sun, double guess, double latitude, double altitude,
                                   Crossing crossing) {
  double moment = guess;
  for (int step = 0; step < 10; ++step) {
    const double cosine = CosineOfHalfArc(sun, moment, latitude, altitude);
    if (!(std::fabs(cosine) <= 1.0)) return std::nullopt;
    const double halfArc = std::acos(cosine) / kRadiansPerDegree;
    const double target = crossing == Crossing::Rising ? -halfArc : halfArc;
    const double change = Signed(target - sun.HourAngle(moment));
    moment += change / kSiderealDegreesPerDay;
    if (std::fabs(change) < 1e-6) return moment;
  }
  return moment;
}

// Local apparent noon nearest a moment.
double NoonNear(const SunNearBirth& sun, double julianDay) {
  return julianDay - sun.HourAngle(julianDay) / kSiderealDegreesPerDay;
}

struct SunEvents {
  double sunrise, sunset, nextSunrise;
};

std::optional<SunEvents> EventsAround(const SunNearBirth& sun, double birth, double latitude, double altitude) {
  const auto riseBefore = [&](double noon) -> std::optional<double> {
    const double cosine = CosineOfHalfArc(sun, noon, latitude, altitude);
    if (!(std::fabs(cosine) <= 1.0)) return std::nullopt;
    return CrossingNear(sun, noon - std::acos(cosine) / kRadiansPerDegree / kSiderealDegreesPerDay, latitude,
                        altitude, Crossing::Rising);
  };
  double noon = NoonNear(sun, birth);
  std::optional<double> rise = riseBefore(noon);
  // Two steps either way settle it: the noon nearest the birth is at most
  // half a day away.
  for (int step = 0; step < 2 && rise && *rise > birth; ++step) {
    noon -= 1.0;
    rise = riseBefore(noon);
  }
  std::optional<double> next = riseBefore(noon + 1.0);
  for (int step = 0; step < 2 && rise && next && *next <= birth; ++step) {
    noon += 1.0;
    rise = next;
    next = riseBefore(noon + 1.0);
  }
  if (!rise || !next || *rise > birth || *next <= birth) return std::nullopt;
  const double halfDay = (noon - *rise);
  const std::optional<double> set = CrossingNear(sun, noon + halfDay, latitude, altitude, Crossing::Setting);
  if (!set || *set <= *rise || *set >= *next) return std::nullopt;
  return SunEvents{*rise, *set, *next};
}

// The JD day number of the civil date holding a moment on the zone's clock;
// nullopt beyond any date.
std::optional<double> DayNumberOf(double julianDayUT, double zone) {
  const double dayNumber = std::floor(julianDayUT + 0.5 + zone / 24.0);
  if (!(std::fabs(dayNumber) < kLargestDayNumber)) return std::nullopt;
  return dayNumber;
}

int WeekdayOfDayNumber(double dayNumber) {
  return static_cast<int>(std::fmod(std::fmod(dayNumber + 1.0, 7.0) + 7.0, 7.0));
}

// The planets in the order of the horas (the Chaldean order, slowest first).
constexpr std::array<int, 7> kHoraOrder = {kSaturn, kJupiter, kMars, kSun, kVenus, kMercury, kMoon};

int HoraLordOf(int weekdayLord, int horasElapsed) {
  int start = 0;
  while (kHoraOrder[static_cast<std::size_t>(start)] != weekdayLord) ++start;
  return kHoraOrder[static_cast<std::size_t>((start + horasElapsed) % 7)];
}

int WholePartsElapsed(double fraction, int parts) {
  const double scaled = std::floor(fraction * parts);
  if (!(scaled >= 0.0)) return 0;
  return scaled >= parts - 1 ? parts - 1 : static_cast<int>(scaled);
}

// Stand-in days where the Sun gives none: 06:00 to 06:00 local mean time.
// Julian days begin at noon, so 06:00 of day number N is N − 0.25.
SunEvents MeanTimeDay(double birth, double longitude) {
  const double localMean = birth + longitude / 360.0;
  const double sunrise = std::floor(localMean + 0.25) - 0.25 - longitude / 360.0;
  return {sunrise, sunrise + 0.5, sunrise + 1.0};
}

// Hour angle of the mean Sun, degrees in [0, 360): 0 at local mean noon.
double MeanSunHourAngle(double birth, double longitude) {
  const double localMean = birth + longitude / 360.0;
  return Unsigned(360.0 * (localMean - std::floor(localMean)));
}

const char* FallbackNote(SunStatus status) {
  switch (status) {
    case SunStatus::PolarDay:
      return "polar day: the Sun does not set on this day here; the day is counted from 06:00 local mean time";
    case SunStatus::PolarNight:
      return "polar night: the Sun does not rise on this day here; the day is counted from 06:00 local mean time";
    case SunStatus::Unavailable:
      return "no sunrise: the moment lies outside the precise ephemeris (years 1000 to 2999) or the place is no "
             "place on Earth; the day is counted from 06:00 local mean time";
    case SunStatus::RisesAndSets: break;
  }
  return "";
}

}  // namespace

std::string_view SunriseDefinitionName(SunriseDefinition definition) {
  switch (definition) {
    case SunriseDefinition::UpperLimb: return "upper-limb";
    case SunriseDefinition::CentreRefracted: return "centre";
    case SunriseDefinition::CentreGeometric: return "centre-geometric";
  }
  return "";
}

int WeekdayLordOf(int weekday) {
  static constexpr std::array<int, 7> kLords = {kSun, kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn};
  return kLords[static_cast<std::size_t>(((weekday % 7) + 7) % 7)];
}

std::string_view WeekdayName(int weekday) {
  static constexpr std::array<std::string_view, 7> kNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                             "Thursday", "Friday", "Saturday"};
  return kNames[static_cast<std::size_t>(((weekday % 7) + 7) % 7)];
}

std::string_view HoraLengthName(HoraLength hora) {
  return hora == HoraLength::EqualHours ? "equal" : "twelfths";
}

int CivilWeekdayOf(double julianDayUT, double zone) {
  const std::optional<double> dayNumber = DayNumberOf(julianDayUT, zone);
  return dayNumber ? WeekdayOfDayNumber(*dayNumber) : 0;
}

std::string ClockTextOf(double julianDayUT, double zone) {
  const double seconds = std::round((julianDayUT + zone / 24.0 - kUnixEpochJulianDay) * 86400.0);
  if (!(std::fabs(seconds) < kLargestDayNumber * 86400.0)) return "";
  return IsoText(Shifted(ClockTime{1970, 1, 1, 0, 0, 0}, static_cast<long long>(seconds)));
}

VedicDay VedicDayOf(double birth, double latitude, double longitude, double zone, const VedicDayOptions& options) {
  VedicDay day;
  const double altitude = HorizonAltitude(options.definition);
  const bool onEarth = std::isfinite(birth) && std::fabs(latitude) <= 90.0 && std::isfinite(longitude);
  const double eastLongitude = onEarth ? Signed(longitude) : 0.0;
  std::optional<SunEvents> events;
  if (onEarth) {
    ephemeris::PreciseRequest request;
    request.JulianDayUT = birth;
    request.LatitudeDegrees = latitude;
    request.LongitudeDegrees = eastLongitude;
    const std::optional<ephemeris::PrecisePositions> positions = ephemeris::ComputePrecise(request);
    if (positions) {
      const SunNearBirth sun(birth, *positions);
      day.sunHourAngle = Unsigned(sun.HourAngle(birth));
      events = EventsAround(sun, birth, latitude, altitude);
      if (!events) {
        day.status = CosineOfHalfArc(sun, birth, latitude, altitude) < 0.0 ? SunStatus::PolarDay
                                                                          : SunStatus::PolarNight;
      }
    } else {
      day.status = SunStatus::Unavailable;
    }
  } else {
    day.status = SunStatus::Unavailable;
  }
  const double safeBirth = std::isfinite(birth) ? birth : 0.0;
  if (!events) {
    events = MeanTimeDay(safeBirth, eastLongitude);
    day.note = FallbackNote(day.status);
    if (day.status == SunStatus::Unavailable) day.sunHourAngle = MeanSunHourAngle(safeBirth, eastLongitude);
  }
  day.sunrise = events->sunrise;
  day.sunset = events->sunset;
  day.nextSunrise = events->nextSunrise;

  const std::optional<double> dayNumber = DayNumberOf(day.sunrise, std::isfinite(zone) ? zone : 0.0);
  day.weekday = dayNumber ? WeekdayOfDayNumber(*dayNumber) : 0;
  day.kaliAhargana = dayNumber ? static_cast<long long>(*dayNumber - kKaliEpochDayNumber) : 0;
  day.weekdayLord = WeekdayLordOf(day.weekday);

  switch (day.status) {
    case SunStatus::PolarDay: day.dayBirth = true; break;
    case SunStatus::PolarNight: day.dayBirth = false; break;
    case SunStatus::RisesAndSets:
    case SunStatus::Unavailable: day.dayBirth = safeBirth < day.sunset; break;
  }
  const double length = day.nextSunrise - day.sunrise;
  const double sinceSunrise = (safeBirth - day.sunrise) / length;
  day.ghatisSinceSunrise = std::isfinite(sinceSunrise) ? 60.0 * sinceSunrise : 0.0;

  int horas = 0;
  if (options.hora == HoraLength::EqualHours) {
    horas = WholePartsElapsed(sinceSunrise, 24);
  } else if (day.dayBirth) {
    horas = WholePartsElapsed((safeBirth - day.sunrise) / (day.sunset - day.sunrise), 12);
  } else {
    horas = 12 + WholePartsElapsed((safeBirth - day.sunset) / (day.nextSunrise - day.sunset), 12);
  }
  day.horaLord = HoraLordOf(day.weekdayLord, horas);
  return day;
}

VedicDay VedicDayOf(const horoscope::THorosVCL& horoscope, const VedicDayOptions& options) {
  const horoscope::BirthData& birth = horoscope.Input();
  return VedicDayOf(horoscope::JulianDayUT(birth), birth.Latitude, birth.Longitude, birth.Zone, options);
}

}  // namespace orvano::analysis

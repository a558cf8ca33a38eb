// Kala Bala, the strength of time (BPHS 27, to verse 13, and the Ayana Bala), from the
// Vedic day of the birth (sunrise.h). Yuddha Bala is added in shadbala.cpp.
#include <cmath>
#include <cstddef>

#include "analysis/strength/shadbala_parts.h"

namespace orvano::analysis::shadbala_parts {
namespace {

using namespace horoscope;

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// Days from the Creation to 1 January 1860 as E. Burgess gives them in his
// translation of the Surya Siddhanta (714,404,108,573, the figure BPHS 27.13's
// translator quotes), counted so that the remainder by 7 of a day's count is
// its weekday (0 Sunday), as the verse's rule for the lords assumes: the
// figure then includes that Sunday itself.
constexpr long long kCreationDaysBefore1860 = 714404108572LL;
constexpr long long kDayNumberOf1860 = 2400411;  // JD day number of 1860-01-01
constexpr long long kKaliEpochDayNumber = 588466;

long long CreationAhargana(const VedicDay& day) {
  return kCreationDaysBefore1860 + (day.kaliAhargana + kKaliEpochDayNumber - kDayNumberOf1860);
}

long long FloorDivide(long long a, long long b) { return a / b - ((a % b != 0) && (a < 0) ? 1 : 0); }

int WeekdayOfCount(long long count) { return static_cast<int>(((count % 7) + 7) % 7); }

// How far the birth is from midnight towards midday, 0 at midnight, 1 at
// midday: the day and the night are each halved at their middles.
double TowardsMidday(const VedicDay& day, double birth) {
  const double dayLength = day.sunset - day.sunrise;
  const double nightLength = day.nextSunrise - day.sunset;
  const double midday = day.sunrise + dayLength / 2.0;
  const double midnightBefore = day.sunrise - nightLength / 2.0;
  const double midnightAfter = day.sunset + nightLength / 2.0;
  const double middayAfter = day.nextSunrise + dayLength / 2.0;
  double fraction = 0.0;
  if (birth < midday) fraction = (birth - midnightBefore) / (midday - midnightBefore);
  else if (birth < midnightAfter) fraction = (midnightAfter - birth) / (midnightAfter - midday);
  else fraction = (birth - midnightAfter) / (middayAfter - midnightAfter);
  if (!(fraction >= 0.0)) return 0.0;
  return fraction > 1.0 ? 1.0 : fraction;
}

}  // namespace

// BPHS 27 (Nathonnatha, the day and night strength): Mercury always has 60;
// the Sun, Jupiter and Venus 60 at midday and 0 at midnight; the Moon, Mars
// and Saturn the other way round; in proportion between, the middles of the
// day and of the night taken from sunrise and sunset.
double Nathonnatha(int body, const StrengthInput& input) {
  if (body == kMercury) return 60.0;
  const double towardsMidday = TowardsMidday(input.day, input.julianDayUT);
  const bool dayPlanet = body == kSun || body == kJupiter || body == kVenus;
  return 60.0 * (dayPlanet ? towardsMidday : 1.0 - towardsMidday);
}

// BPHS 27.10-11: the Moon's arc from the Sun, at most 180°, divided by 3
// goes to a benefic, 60 less that to a malefic. The Moon takes the benefic
// share whatever its phase (the arc already measures its light).
double Paksha(int body, const StrengthInput& input) {
  const double share = ArcBetween(input.longitude[kMoon], input.longitude[kSun]) / 3.0;
  return body == kMoon || IsBenefic(body, input) ? share : 60.0 - share;
}

// BPHS 27.12: Mercury, the Sun and Saturn rule the first, second and last
// thirds of the day, the Moon, Venus and Mars those of the night, 60 each;
// Jupiter has 60 always.
double Tribhaga(int body, const StrengthInput& input) {
  if (body == kJupiter) return 60.0;
  const VedicDay& day = input.day;
  const bool dayBirth = day.dayBirth;
  const double start = dayBirth ? day.sunrise : day.sunset;
  const double end = dayBirth ? day.sunset : day.nextSunrise;
  const double third = std::floor(3.0 * (input.julianDayUT - start) / (end - start));
  const int part = third >= 2.0 ? 2 : third >= 1.0 ? 1 : 0;
  static constexpr int kDayRulers[3] = {kMercury, kSun, kSaturn};
  static constexpr int kNightRulers[3] = {kMoon, kVenus, kMars};
  return (dayBirth ? kDayRulers : kNightRulers)[part] == body ? 60.0 : 0.0;
}

// BPHS 27.13: 15 to the lord of the year: the weekday on which the current
// year of 360 days since the Creation began.
double Abda(int body, const StrengthInput& input) {
  const long long years = FloorDivide(CreationAhargana(input.day), 360);
  return WeekdayLordOf(WeekdayOfCount(years * 360)) == body ? 15.0 : 0.0;
}

// BPHS 27.13: 30 to the lord of the month: the weekday on which the current
// month of 30 days since the Creation began.
double Masa(int body, const StrengthInput& input) {
  const long long months = FloorDivide(CreationAhargana(input.day), 30);
  return WeekdayLordOf(WeekdayOfCount(months * 30)) == body ? 30.0 : 0.0;
}

// BPHS 27.13: 45 to the lord of the weekday, counted from sunrise.
double Vara(int body, const StrengthInput& input) { return input.day.weekdayLord == body ? 45.0 : 0.0; }

// BPHS 27.13: 60 to the lord of the hora of birth.
double Hora(int body, const StrengthInput& input) { return input.day.horaLord == body ? 60.0 : 0.0; }

// Ayana Bala (BPHS 27, Kala Bala; B.V. Raman, "Graha and Bhava Balas",
// ch. V, p. 34 ff.): (24° + kranti) × 60/48, the kranti
// (declination of the tropical longitude, the planet's latitude neglected)
// counted positive to the north for the Sun, Mars, Jupiter and Venus, to the
// south for the Moon and Saturn, either way for Mercury. The Sun's is doubled.
double Ayana(int body, const StrengthInput& input) {
  const double tropical = input.longitude[static_cast<std::size_t>(body)] + input.ayanamsa;
  const double kranti =
      std::asin(std::sin(input.obliquity * kRadiansPerDegree) * std::sin(tropical * kRadiansPerDegree)) /
      kRadiansPerDegree;
  double counted = kranti;
  if (body == kMoon || body == kSaturn) counted = -kranti;
  if (body == kMercury) counted = std::fabs(kranti);
  const double bala = (24.0 + counted) * 60.0 / 48.0;
  return body == kSun ? 2.0 * bala : bala;
}

}  // namespace orvano::analysis::shadbala_parts

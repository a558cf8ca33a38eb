// The upagrahas.
//
// From the Sun (BPHS 3): Dhuma = Sun + 133°20′; Vyatipata = 360° − Dhuma;
// Parivesha = Vyatipata + 180°; Indrachapa = 360° − Parivesha; Upaketu =
// Indrachapa + 16°40′ (which is the Sun − 30°).
//
// Gulika and Mandi (BPHS 3): the day (sunrise to sunset) or the night
// (sunset to the next sunrise) of birth is cut into eight equal parts,
// ruled in the weekday order (Sun, Moon, Mars, Mercury, Jupiter, Venus,
// Saturn) from the lord of the weekday by day and from the lord of the fifth
// weekday from it by night, the eighth part ruled by none. Gulika and Mandi
// are the points rising at the chosen moment of Saturn's part.
#include "analysis/strength/upagrahas.h"

#include <cstddef>

#include "analysis/quadrant_houses.h"
#include "analysis/varga_table.h"

namespace orvano::analysis {
namespace {

using namespace horoscope;

constexpr double kSiderealDegreesPerDay = 360.98564736629;

struct UpagrahaText {
  std::string_view name;
  std::string_view rule;
};

constexpr std::array<UpagrahaText, kUpagrahaCount> kTexts = {{
    {"Dhuma", "The Sun + 133 deg 20 min (BPHS 3)."},
    {"Vyatipata", "360 deg - Dhuma (BPHS 3)."},
    {"Parivesha", "Vyatipata + 180 deg (BPHS 3)."},
    {"Indrachapa", "360 deg - Parivesha (BPHS 3)."},
    {"Upaketu", "Indrachapa + 16 deg 40 min, the Sun - 30 deg (BPHS 3)."},
    {"Gulika",
     "The point rising at the chosen moment (start by default) of Saturn's eighth of the day or night, the "
     "parts ruled from the weekday's lord by day, from the fifth lord from it by night (BPHS 3)."},
    {"Mandi",
     "The point rising at the chosen moment (middle by default) of Saturn's eighth of the day or night "
     "(BPHS 3; schools differ on the moment)."},
}};

// Weekday order of the seven planets, from the Sun.
constexpr std::array<int, 7> kWeekdayOrder = {kSun, kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn};

int WeekdayIndexOf(int body) {
  for (std::size_t i = 0; i < kWeekdayOrder.size(); ++i)
    if (kWeekdayOrder[i] == body) return static_cast<int>(i);
  return 0;
}

// 0..6: the part of the eight that Saturn rules.
int SaturnsPart(const VedicDay& day) {
  const int first = (WeekdayIndexOf(day.weekdayLord) + (day.dayBirth ? 0 : 4)) % 7;
  return (WeekdayIndexOf(kSaturn) - first + 7) % 7;
}

double FractionOf(PartPoint point) {
  switch (point) {
    case PartPoint::Start: return 0.0;
    case PartPoint::Middle: return 0.5;
    case PartPoint::End: return 1.0;
  }
  return 0.0;
}

double RisingAt(double moment, const StrengthInput& input, double latitude, double siderealHoursAtBirth) {
  const double ramc = Circle(siderealHoursAtBirth * 15.0 + kSiderealDegreesPerDay * (moment - input.julianDayUT));
  return Circle(TropicalAscendant(ramc, latitude, input.obliquity) - input.ayanamsa);
}

double PartRising(PartPoint point, const StrengthInput& input, double latitude, double siderealHours) {
  const VedicDay& day = input.day;
  const double start = day.dayBirth ? day.sunrise : day.sunset;
  const double end = day.dayBirth ? day.sunset : day.nextSunrise;
  const double eighth = (end - start) / 8.0;
  const double moment = start + eighth * (SaturnsPart(day) + FractionOf(point));
  return RisingAt(moment, input, latitude, siderealHours);
}

}  // namespace

std::string_view PartPointName(PartPoint point) {
  switch (point) {
    case PartPoint::Start: return "start";
    case PartPoint::Middle: return "middle";
    case PartPoint::End: return "end";
  }
  return "";
}

std::string_view UpagrahaName(Upagraha upagraha) { return kTexts[static_cast<std::size_t>(upagraha)].name; }
std::string_view UpagrahaRule(Upagraha upagraha) { return kTexts[static_cast<std::size_t>(upagraha)].rule; }

std::array<UpagrahaPosition, kUpagrahaCount> UpagrahasOf(const StrengthInput& input, double latitude,
                                                         double siderealHoursAtBirth, const UpagrahaOptions& options) {
  const double dhuma = Circle(input.longitude[kSun] + 133.0 + 20.0 / 60.0);
  const double vyatipata = Circle(360.0 - dhuma);
  const double parivesha = Circle(vyatipata + 180.0);
  const double indrachapa = Circle(360.0 - parivesha);
  const double upaketu = Circle(indrachapa + 16.0 + 40.0 / 60.0);
  const std::array<double, kUpagrahaCount> longitudes = {
      dhuma, vyatipata, parivesha, indrachapa, upaketu,
      PartRising(options.gulika, input, latitude, siderealHoursAtBirth),
      PartRising(options.mandi, input, latitude, siderealHoursAtBirth)};

  // The varga table's rules, with the upagrahas in the slots of the bodies.
  std::array<double, kBodyCount> slots{};
  for (std::size_t i = 0; i < longitudes.size(); ++i) slots[i] = longitudes[i];
  const VargaTable vargas = VargaTableOf(slots);

  std::array<UpagrahaPosition, kUpagrahaCount> result;
  for (std::size_t i = 0; i < result.size(); ++i) {
    result[i].upagraha = static_cast<Upagraha>(i);
    result[i].longitude = longitudes[i];
    for (std::size_t d = 0; d < result[i].signs.size(); ++d) result[i].signs[d] = vargas[i][d].sign;
  }
  return result;
}

}  // namespace orvano::analysis

// KP cusp and body lords, house significators and ruling planets.
#include "analysis/kp_tables.h"

#include "analysis/dignity.h"
#include "analysis/sunrise.h"

namespace orvano::analysis {
namespace {

using namespace horoscope;

// The nine bodies that rule stars, in body-index order.
constexpr std::array<int, 9> kStarLords = {kSun, kMercury, kVenus, kMars, kJupiter, kSaturn, kMoon, kRahu, kKetu};

// Days from 1970-01-01 of a proleptic Gregorian date (the era-based count of
// H. Hinnant, "chrono-Compatible Low-Level Date Algorithms").
long long DaysFromCivil(long long y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  const long long dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

std::array<KpCusp, 12> KpCuspsOf(const HouseCusps& houses) {
  std::array<KpCusp, 12> table;
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = {houses.cusps[i], KpLordsOf(houses.cusps[i])};
  return table;
}

std::array<KpLords, kBodyCount> KpBodiesOf(const THorosVCL& horoscope) {
  std::array<KpLords, kBodyCount> table;
  for (std::size_t body = 0; body < table.size(); ++body) table[body] = KpLordsOf(horoscope.BodyLongitude[body]);
  return table;
}

std::vector<int> BodySet::Bodies() const {
  std::vector<int> bodies;
  for (int body = 0; body < kBodyCount; ++body)
    if (Contains(body)) bodies.push_back(body);
  return bodies;
}

std::array<Significators, 12> SignificatorsOf(const THorosVCL& horoscope, const HouseCusps& houses) {
  std::array<int, kBodyCount> houseOf{};
  std::array<int, kBodyCount> starLordOf{};
  for (const int body : kStarLords) {
    const double longitude = horoscope.BodyLongitude[static_cast<std::size_t>(body)];
    houseOf[static_cast<std::size_t>(body)] = HouseOf(houses, longitude);
    starLordOf[static_cast<std::size_t>(body)] = KpLordsOf(longitude).starLord;
  }
  const auto inStarOf = [&](BodySet lords) {
    BodySet planets;
    for (const int body : kStarLords)
      if (lords.Contains(starLordOf[static_cast<std::size_t>(body)])) planets.Add(body);
    return planets;
  };

  std::array<Significators, 12> table;
  for (int house = 1; house <= 12; ++house) {
    Significators& levels = table[static_cast<std::size_t>(house - 1)];
    for (const int body : kStarLords)
      if (houseOf[static_cast<std::size_t>(body)] == house) levels[1].Add(body);
    levels[0] = inStarOf(levels[1]);
    levels[3].Add(SignLordOf(KpLordsOf(houses.cusps[static_cast<std::size_t>(house - 1)]).sign));
    levels[2] = inStarOf(levels[3]);
  }
  return table;
}

int WeekdayOf(long long year, int month, int day) {
  const long long days = DaysFromCivil(year, month, day);
  return static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

RulingPlanets RulingPlanetsOf(const THorosVCL& horoscope, KpDayStart dayStart) {
  const BirthData& birth = horoscope.Input();
  const KpLords moon = KpLordsOf(horoscope.BodyLongitude[kMoon]);
  const KpLords lagna = KpLordsOf(horoscope.BodyLongitude[kLagna]);
  RulingPlanets ruling;
  ruling.dayLord = WeekdayLordOf(dayStart == KpDayStart::Sunrise ? VedicDayOf(horoscope).weekday
                                                                 : WeekdayOf(birth.Year, birth.Month, birth.Day));
  ruling.moonSignLord = moon.signLord;
  ruling.moonStarLord = moon.starLord;
  ruling.lagnaSignLord = lagna.signLord;
  ruling.lagnaStarLord = lagna.starLord;
  return ruling;
}

}  // namespace orvano::analysis

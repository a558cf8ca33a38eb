// The KP tables of a chart: the lords of each cusp and of each body, the four
// levels of significators of each house, and the ruling planets of the
// chart's moment.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "analysis/house_systems.h"
#include "analysis/kp_lords.h"

namespace orvano::analysis {

struct KpCusp {
  double longitude = 0;
  KpLords lords;
};

std::array<KpCusp, 12> KpCuspsOf(const HouseCusps& houses);

// Rows in body-index order, row 0 the Lagna.
std::array<KpLords, horoscope::kBodyCount> KpBodiesOf(const horoscope::THorosVCL& horoscope);

// The significators of one house, strongest level first: 1 the planets in the
// star of an occupant, 2 the occupants, 3 the planets in the star of the
// house's lord, 4 that lord (the lord of the cusp's sign). Planets are the
// nine that rule stars (Sun..Ketu).
class BodySet {
 public:
  void Add(int body) { bits_ = static_cast<std::uint16_t>(bits_ | (1u << body)); }
  bool Contains(int body) const { return (bits_ >> body & 1u) != 0; }
  // The members in body-index order.
  std::vector<int> Bodies() const;

 private:
  std::uint16_t bits_ = 0;  // bit b for body index b
};

using Significators = std::array<BodySet, 4>;

std::array<Significators, 12> SignificatorsOf(const horoscope::THorosVCL& horoscope, const HouseCusps& houses);

// The ruling planets of a moment: the lord of the weekday and the sign and
// star lords of the Moon and of the Lagna.
struct RulingPlanets {
  int dayLord = 0;
  int moonSignLord = 0;
  int moonStarLord = 0;
  int lagnaSignLord = 0;
  int lagnaStarLord = 0;
};

// Where the day of the day lord begins. KP practice counts the day from
// sunrise, as the Hindu day runs (K.S. Krishnamurti, "KP Reader VI: Horary
// Astrology", ruling planets: the lord of the day at the moment of
// judgement, the day running from sunrise to sunrise): a moment between
// midnight and sunrise has the previous day's lord. The civil day from
// midnight is kept as a choice for those who read it so.
enum class KpDayStart : std::uint8_t { Sunrise, CivilMidnight };

// For the moment and place the horoscope was calculated for; the day lord is
// that of the day holding the moment, begun at sunrise (the Sun's upper limb
// with standard refraction, sunrise.h) by default, or at the civil date's
// midnight (proleptic Gregorian). Where the Sun does not rise that day the
// sunrise day falls back to 06:00 local mean time.
RulingPlanets RulingPlanetsOf(const horoscope::THorosVCL& horoscope, KpDayStart dayStart = KpDayStart::Sunrise);

// Weekday of a civil date, 0 Sunday .. 6 Saturday.
int WeekdayOf(long long year, int month, int day);

}  // namespace orvano::analysis

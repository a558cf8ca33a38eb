// Sthana Bala, the strength of place (BPHS 27.1-6), Dig Bala, the
// strength of direction, and Naisargika Bala, the natural strength (BPHS 27).
#include <array>
#include <cstddef>

#include "analysis/dignity.h"
#include "analysis/strength/shadbala_parts.h"
#include "horoscope/division_rules.h"

namespace orvano::analysis::shadbala_parts {
namespace {

using namespace horoscope;

std::size_t Index(int body) { return static_cast<std::size_t>(body); }

// Deep exaltation points, degrees (BPHS ch. 3): Sun 10° Aries, Moon 3°
// Taurus, Mars 28° Capricorn, Mercury 15° Virgo, Jupiter 5° Cancer, Venus
// 27° Pisces, Saturn 20° Libra; body-index order.
constexpr std::array<double, 8> kExaltation = {0.0, 10.0, 165.0, 357.0, 298.0, 95.0, 200.0, 33.0};

// Moolatrikona: sign and degrees within it (BPHS ch. 3): Sun Leo 0-20,
// Moon Taurus 3-30, Mars Aries 0-12, Mercury Virgo 15-20, Jupiter
// Sagittarius 0-10, Venus Libra 0-15, Saturn Aquarius 0-20.
struct Moolatrikona {
  int sign;
  double from, to;
};
constexpr std::array<Moolatrikona, 8> kMoolatrikona = {{{0, 0, 0},
                                                        {5, 0.0, 20.0},
                                                        {6, 15.0, 20.0},
                                                        {7, 0.0, 15.0},
                                                        {1, 0.0, 12.0},
                                                        {9, 0.0, 10.0},
                                                        {11, 0.0, 20.0},
                                                        {2, 3.0, 30.0}}};

// The seven vargas of the Saptavargaja Bala (BPHS 27.2-4): rasi, hora,
// drekkana, saptamsa, navamsa, dvadasamsa, trimsamsa.
constexpr std::array<int, 7> kSevenVargas = {1, 2, 3, 7, 9, 12, 30};

int VargaSign(const VargaTable& vargas, int body, int division) {
  return vargas[Index(body)][static_cast<std::size_t>(DivisionIndex(division))].sign;
}

bool InMoolatrikona(int body, double longitude) {
  const Moolatrikona& span = kMoolatrikona[Index(body)];
  const double within = longitude - 30.0 * (SignOf(longitude) - 1);
  return SignOf(longitude) == span.sign && within >= span.from && within < span.to;
}

// Virupas of a planet in a varga sign by its lord (BPHS 27.2-4):
// own 30, great friend 20, friend 15, neutral 10, enemy 4, great enemy 2;
// the friendships compound, the temporary ones read from the rasi chart.
double ByLordship(int body, int sign, int rasiSign, const VargaTable& vargas) {
  const int lord = SignLordOf(sign);
  if (lord == body) return 30.0;
  switch (CompoundRelation(body, rasiSign, lord, VargaSign(vargas, lord, 1))) {
    case Relation::GreatFriend: return 20.0;
    case Relation::Friend: return 15.0;
    case Relation::Neutral: return 10.0;
    case Relation::Enemy: return 4.0;
    case Relation::GreatEnemy: return 2.0;
  }
  return 10.0;
}

bool IsFemale(int body) { return body == kMoon || body == kVenus; }

}  // namespace

// BPHS 27.1: the arc from the debilitation point (exaltation + 180°), at most
// 180°, divided by 3: 60 at deep exaltation, 0 at deep debilitation.
double Uccha(int body, double longitude) {
  return ArcBetween(longitude, kExaltation[Index(body)] + 180.0) / 3.0;
}

// BPHS 27.2-4: the seven vargas by lordship; in the rasi itself a planet in
// its moolatrikona gets 45. The verse lists moolatrikona among the
// dignities; it is read here, as commonly, in the rasi only, a planet's
// moolatrikona sign in a varga counting as its own sign.
double Saptavargaja(int body, const VargaTable& vargas, double longitude) {
  const int rasiSign = VargaSign(vargas, body, 1);
  double total = 0.0;
  for (const int division : kSevenVargas) {
    if (division == 1 && InMoolatrikona(body, longitude)) {
      total += 45.0;
      continue;
    }
    total += ByLordship(body, VargaSign(vargas, body, division), rasiSign, vargas);
  }
  return total;
}

// BPHS 27 (Sthana Bala, verses 5-6): the Moon and Venus get 15 in an even sign and 15 in an even
// navamsa, the other planets in odd ones.
double Ojayugma(int body, const VargaTable& vargas) {
  const auto fits = [body](int sign) { return (sign % 2 == 0) == IsFemale(body); };
  return (fits(VargaSign(vargas, body, 1)) ? 15.0 : 0.0) + (fits(VargaSign(vargas, body, 9)) ? 15.0 : 0.0);
}

// BPHS 27 (Sthana Bala, verses 5-6): 60 in a kendra (houses 1, 4, 7, 10), 30 in a panapara (2, 5, 8,
// 11), 15 in an apoklima (3, 6, 9, 12); the houses of the chosen system.
double Kendradi(int body, const StrengthInput& input) {
  const int house = HouseOf(input.houses, input.longitude[Index(body)]);
  switch (house % 3) {
    case 1: return 60.0;
    case 2: return 30.0;
    default: return 15.0;
  }
}

// BPHS 27 (Sthana Bala, verses 5-6): 15 to a male planet (Sun, Mars, Jupiter) in the first drekkana
// of its sign, to a neuter one (Mercury, Saturn) in the second, to a female
// one (Moon, Venus) in the third.
double Drekkana(int body, double longitude) {
  const double within = Circle(longitude) - 30.0 * (SignOf(longitude) - 1);
  const int drekkana = within < 10.0 ? 0 : within < 20.0 ? 1 : 2;
  const int wanted = IsFemale(body) ? 2 : (body == kMercury || body == kSaturn) ? 1 : 0;
  return drekkana == wanted ? 15.0 : 0.0;
}

// BPHS 27 (Dig Bala): Jupiter and Mercury are strong in the east (the 1st house),
// the Sun and Mars in the south (10th), Saturn in the west (7th), the Moon
// and Venus in the north (4th); the arc from the opposite point, at most
// 180°, divided by 3. The points are the cusps (for Sripati the middles) of
// the chosen houses.
double Dig(int body, const StrengthInput& input) {
  int strongHouse = 1;
  if (body == kSun || body == kMars) strongHouse = 10;
  if (body == kSaturn) strongHouse = 7;
  if (body == kMoon || body == kVenus) strongHouse = 4;
  const double powerless = input.houses.cusps[static_cast<std::size_t>((strongHouse + 5) % 12)];
  return ArcBetween(input.longitude[Index(body)], powerless) / 3.0;
}

// BPHS 27 (naisargika): sevenths of a rupa, Saturn 1, Mars 2, Mercury 3,
// Jupiter 4, Venus 5, the Moon 6, the Sun 7.
double Naisargika(int body) {
  static constexpr std::array<double, 8> kSevenths = {0, 7, 3, 5, 2, 4, 1, 6};
  return 60.0 * kSevenths[Index(body)] / 7.0;
}

}  // namespace orvano::analysis::shadbala_parts

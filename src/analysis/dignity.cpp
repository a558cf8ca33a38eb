// Dignities, sign lords and planetary friendships (Brihat Parashara Hora
// Shastra, chapter 3).
#include "analysis/dignity.h"

#include <array>

#include "horoscope/types.h"

namespace orvano::analysis {
namespace {

using namespace horoscope;

struct PlanetSigns {
  int exalted;
  int ownA;
  int ownB;  // 0 when the planet owns one sign
};

// Indexed by body 0..7 (0 unused): Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon.
constexpr std::array<PlanetSigns, 8> kPlanetSigns = {{
    {0, 0, 0},
    {1, 5, 0},    // Sun: exalted in Aries, owns Leo
    {6, 3, 6},    // Mercury: Virgo; Gemini, Virgo
    {12, 2, 7},   // Venus: Pisces; Taurus, Libra
    {10, 1, 8},   // Mars: Capricorn; Aries, Scorpio
    {4, 9, 12},   // Jupiter: Cancer; Sagittarius, Pisces
    {7, 10, 11},  // Saturn: Libra; Capricorn, Aquarius
    {2, 4, 0},    // Moon: Taurus; Cancer
}};

constexpr std::array<int, 13> kSignLord = {0,     kMars,   kVenus,  kMercury, kMoon,   kSun,   kMercury,
                                           kVenus, kMars,  kJupiter, kSaturn, kSaturn, kJupiter};

// Natural friendship, row the planet, column the other, both body indices
// 1..7: +1 friend, 0 neutral, -1 enemy.
constexpr std::array<std::array<int, 8>, 8> kNatural = {{
    //  -  Su  Me  Ve  Ma  Ju  Sa  Mo
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, -1, 1, 1, -1, 1},    // Sun
    {0, 1, 0, 1, 0, 0, 0, -1},     // Mercury
    {0, -1, 1, 0, 0, 0, 1, -1},    // Venus
    {0, 1, -1, 0, 0, 1, 0, 1},     // Mars
    {0, 1, -1, -1, 1, 0, 0, 1},    // Jupiter
    {0, -1, 1, 1, -1, 0, 0, -1},   // Saturn
    {0, 1, 1, 0, 0, 0, 0, 0},      // Moon
}};

}  // namespace

bool IsSevenPlanet(int body) { return body >= kSun && body <= kMoon; }

Dignity DignityOf(int body, int sign) {
  if (!IsSevenPlanet(body)) return Dignity::None;
  const PlanetSigns& signs = kPlanetSigns[static_cast<std::size_t>(body)];
  if (sign == signs.exalted) return Dignity::Exalted;
  if (sign == (signs.exalted + 5) % 12 + 1) return Dignity::Debilitated;  // the 7th sign
  if (sign == signs.ownA || sign == signs.ownB) return Dignity::Own;
  return Dignity::None;
}

int SignLordOf(int sign) { return sign >= 1 && sign <= 12 ? kSignLord[static_cast<std::size_t>(sign)] : 0; }

int NaturalRelation(int planet, int other) {
  return kNatural.at(static_cast<std::size_t>(planet)).at(static_cast<std::size_t>(other));
}

Relation CompoundRelation(int planet, int planetSign, int other, int otherSign) {
  // The other planet in the 2nd, 3rd, 4th, 10th, 11th or 12th sign from the
  // planet is a temporary friend, anywhere else a temporary enemy.
  const int place = ((otherSign - planetSign) % 12 + 12) % 12 + 1;
  const int temporary = (place <= 4 && place >= 2) || place >= 10 ? 1 : -1;
  return static_cast<Relation>(NaturalRelation(planet, other) + temporary + 2);
}

}  // namespace orvano::analysis

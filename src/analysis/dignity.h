// The seven planets' own signs, exaltation and debilitation signs, the lords
// of the signs, and the friendships between the planets, as Brihat Parashara
// Hora Shastra (chapter 3) gives them. Bodies are body indices, signs 1..12.
#pragma once

#include <cstdint>

namespace orvano::analysis {

enum class Dignity : std::uint8_t { None, Own, Exalted, Debilitated };

// The dignity of body in sign; the seven planets Sun..Saturn and the Moon
// only, None for the Lagna, the nodes and the outer planets. Exaltation is
// named before own sign (Mercury in Virgo is exalted).
Dignity DignityOf(int body, int sign);

// The body index of the lord of sign 1..12.
int SignLordOf(int sign);

// Whether body is one of the seven planets Sun..Saturn and the Moon.
bool IsSevenPlanet(int body);

// Natural friendship of planet towards other, both among the seven planets:
// +1 friend, 0 neutral, -1 enemy.
int NaturalRelation(int planet, int other);

// Compound relationship of a planet towards another (natural friendship
// combined with the temporary one of their rashi signs).
enum class Relation : std::uint8_t { GreatEnemy, Enemy, Neutral, Friend, GreatFriend };

// How planet (in rashi sign planetSign) regards other (in otherSign); both
// among the seven planets.
Relation CompoundRelation(int planet, int planetSign, int other, int otherSign);

}  // namespace orvano::analysis

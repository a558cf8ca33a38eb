// The Jaimini tools the sign dasas and their readers need: chara karakas,
// arudha padas of the houses and of the planets, the upapada, argala and its
// obstruction, and the strength of signs and of the two lords of Scorpio and
// Aquarius. Every rule names its book and chapter beside it in jaimini.cpp.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "analysis/dasa/chart_facts.h"

namespace orvano::analysis::dasa {

// Seven karakas (Sun to Saturn, Jaimini's Upadesa Sutras 1.1.10-17, the
// count K.N. Rao follows) or eight with Rahu (BPHS ch. 32, the count P.V.R.
// Narasimha Rao follows). Eight is the default: the sign dasas here follow
// BPHS, and with eight the Pitrikaraka keeps a planet of its own.
enum class KarakaScheme { kSeven, kEight };
constexpr KarakaScheme kDefaultKarakaScheme = KarakaScheme::kEight;

struct Karaka {
  std::string_view role;  // "Atmakaraka" ...
  int body = 0;
  double degrees = 0.0;  // degrees within the sign as counted (Rahu's from the sign's end)
};
std::vector<Karaka> CharaKarakas(const ChartFacts& facts, KarakaScheme scheme = kDefaultKarakaScheme);

// Signs 0..11 of the arudha padas of houses 1..12 from the lagna (entry 0 is
// the arudha lagna, entry 11 the upapada).
std::array<int, 12> HouseArudhas(const ChartFacts& facts);
// The arudha of a planet for one sign it owns (a planet with two signs has two).
struct PlanetArudha {
  int body = 0;
  int ownSign = 0;
  int arudha = 0;
};
std::vector<PlanetArudha> PlanetArudhas(const ChartFacts& facts);

// Argala on a sign: planets in the 2nd, 4th and 11th (and the 5th) from it
// intervene, those in the 12th, 10th and 3rd (and the 9th) obstruct them.
struct Argala {
  int house = 0;            // 2, 4, 11 or 5 from the sign
  int planets = 0;          // planets there (Sun .. Ketu)
  int obstructingHouse = 0; // 12, 10, 3 or 9
  int obstructing = 0;
  bool prevails = false;    // more planets causing than obstructing
};
std::array<Argala, 4> ArgalaOn(const ChartFacts& facts, int sign);

// Grahas (Sun .. Ketu) in a sign.
int PlanetsIn(const ChartFacts& facts, int sign);
// Jaimini's sign aspect (Upadesa Sutras 1.1.2-4): movable signs aspect the
// fixed ones but the neighbour, fixed the movable but the neighbour, dual the other duals.
bool SignAspects(int from, int to);
// The lord of a sign whose dasa years or arudha are counted; for Scorpio and
// Aquarius the stronger of Mars and Ketu, Saturn and Rahu (planet strength below).
int StrongerLordOf(const ChartFacts& facts, int sign);
// Planet strength for choosing between two (P.V.R. Narasimha Rao, Vedic
// Astrology: An Integrated Approach, the chapter "Strength of planets and rasis"):
// more planets with it; more of Jupiter, Mercury and its dispositor with or
// aspecting it; exalted; in a dual, then fixed, then movable sign; more degrees.
int StrongerPlanet(const ChartFacts& facts, int a, int b);
// Sign strength, same source, in its order: more planets; more of Jupiter,
// Mercury and its lord with or aspecting it; dual over fixed over movable;
// lord in a sign of the other oddity; the lord the Atmakaraka; the lord
// further in its sign. The book's rules on the dignity of the planets in the
// sign and on the longer dasa are not applied.
int StrongerSign(const ChartFacts& facts, int a, int b);

// Exaltation sign of a body (BPHS ch. 3; Rahu Taurus and Ketu Scorpio, as
// P.V.R. Narasimha Rao takes them); -1 for the Lagna.
int ExaltationSign(int body);

}  // namespace orvano::analysis::dasa

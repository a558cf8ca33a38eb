// The reductions of the Ashtakavarga (BPHS ch. 67-69, R. Santhanam's
// translation): Trikona Shodhana and Ekadhipatya Shodhana of each planet's
// table of bindus, and the pindas of the reduced tables; with the
// Sarvashtakavarga without the Lagna's own table (the seven planets' tables,
// 337 bindus, as the classic table's total row) and with it (386 bindus).
#pragma once

#include <array>
#include <optional>

#include "horoscope/horos_vcl.h"

namespace orvano::analysis {

using SignRow = std::array<int, 12>;  // Aries .. Pisces

// Each triplicity (signs 1-5-9, 2-6-10, 3-7-11, 4-8-12) loses its smallest
// count from all three: a triplicity with an empty sign stays as it is, one
// of three equal counts becomes empty (BPHS 67).
SignRow TrikonaShodhana(const SignRow& bindus);

// The two signs of each of Mars, Mercury, Jupiter, Venus and Saturn, after
// Trikona Shodhana (BPHS 68): nothing changes when either count is 0 or
// both signs hold a planet; of two empty signs both take the smaller count,
// or both become 0 when the counts are equal; of an occupied and an empty
// sign the empty one loses the occupied one's count if that is smaller,
// else becomes 0, and the occupied one keeps its count. Cancer and Leo
// (the lights' single signs) keep theirs. `occupied` marks the signs that
// hold one of the seven planets (the nodes and the Lagna do not count).
SignRow EkadhipatyaShodhana(const SignRow& afterTrikona, const std::array<bool, 12>& occupied);

struct Pindas {
  int rasi = 0;     // Σ bindus × the sign's multiplier
  int graha = 0;    // Σ over the planets: the bindus of its sign × the planet's multiplier
  int shodhya = 0;  // rasi + graha
};

// BPHS 69: sign multipliers Aries 7, Taurus 10, Gemini 8, Cancer 4, Leo 10,
// Virgo 5, Libra 7, Scorpio 8, Sagittarius 9, Capricorn 5, Aquarius 11,
// Pisces 12; planet multipliers Jupiter 10, Mars 8, Venus 7, the Sun, Moon,
// Mercury and Saturn 5. planetSigns holds the signs 1..12 of the seven
// planets Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn.
Pindas PindasOf(const SignRow& reduced, const std::array<int, 7>& planetSigns);

struct PlanetReduction {
  int body = 0;
  SignRow bindus{};
  SignRow trikona{};
  SignRow ekadhipatya{};
  Pindas pindas;
};

struct AshtakavargaReduction {
  std::array<PlanetReduction, 7> planets;  // Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn
  SignRow lagnaBindus{};                   // the Lagna's own table
  SignRow sarvaWithoutLagna{};
  SignRow sarvaWithLagna{};
};

// From a horoscope calculated with Full (the planets' tables are read from
// its Ashtakavarga table); nothing without it.
std::optional<AshtakavargaReduction> AshtakavargaReductionOf(const horoscope::THorosVCL& horoscope);

}  // namespace orvano::analysis

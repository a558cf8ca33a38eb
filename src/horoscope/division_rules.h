// The sixteen divisional charts (D1 .. D60) of the classical scheme as one rule
// table: which sign a longitude falls in for each division. The engine's seven
// classic vargas and the analysis layer's full varga table read the same rules.
#pragma once

#include <array>
#include <cstdint>

namespace orvano::horoscope {

// How a division turns the part of the sign into a sign.
enum class DivisionCounting : std::uint8_t {
  // Part trunc(λ·n/30) of the zodiac counted on from Aries.
  ContinuousFromAries,
  // Part trunc(q·n) of the sign (q the fraction of the sign traversed),
  // counted `step` signs at a time from a start sign chosen by the sign's
  // parity (odd, even) or modality (movable, fixed, dual).
  FromStartSign,
  // Listed parts of unequal or named width: degrees within the sign → sign.
  DegreeTable,
};

// Which property of the sign picks the start sign or the part table.
enum class SignGrouping : std::uint8_t { All, Parity, Modality };

// One part of a DegreeTable: up to `upperDegrees` within the sign.
struct DivisionPart {
  double upperDegrees;
  int sign;  // 0-based; added to the sign itself when `relative`
};

struct DivisionRule {
  int number;  // the n of Dn
  DivisionCounting counting;
  SignGrouping grouping;
  bool relative;  // start/part signs count from the sign itself, else from Aries
  int step;       // signs advanced per part (FromStartSign)
  // Start sign (0-based) per group: [0] odd/movable, [1] even/fixed, [2] dual.
  std::array<int, 3> start;
  // DegreeTable parts per group: [0] odd, [1] even; unused entries are empty.
  std::array<std::array<DivisionPart, 5>, 2> parts;
  int partCount;
  // The engine's seven classic vargas take the part from the fraction of the
  // sign, Frac(λ/30), as they always have; that fraction can fall an ulp short
  // at an exact boundary (10° Taurus reads 9.999…°). The others take the
  // degrees within the sign, λ − 30·sign, which is exact.
  bool classic = false;
};

constexpr int kDivisionCount = 16;

// The n of each Dn, in table order.
constexpr std::array<int, kDivisionCount> kDivisionNumbers = {1,  2,  3,  4,  7,  9,  10, 12,
                                                              16, 20, 24, 27, 30, 40, 45, 60};

// The rules in the order of kDivisionNumbers.
extern const std::array<DivisionRule, kDivisionCount> kDivisionRules;

// Index into kDivisionRules of division Dn; -1 when n is not one of the sixteen.
constexpr int DivisionIndex(int n) {
  for (int i = 0; i < kDivisionCount; ++i)
    if (kDivisionNumbers[static_cast<std::size_t>(i)] == n) return i;
  return -1;
}

// Sign 1..12 of longitude λ (degrees, [0, 360)) in the division.
int DivisionSign(const DivisionRule& rule, double longitude);

// The engine's seven vargas, the rules marked classic: D1, D3, D7, D9, D10,
// D12 and D16.
constexpr int kClassicVargaCount = 7;
// DivisionSign of λ in each of them, in that order.
std::array<int, kClassicVargaCount> ClassicVargaSigns(double longitude);

}  // namespace orvano::horoscope

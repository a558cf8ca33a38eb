// Ashtakavarga: the benefic points that the seven planets and the Lagna give
// to each sign, for each of the seven planets, with a row of totals.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "horoscope/arithmetic.h"
#include "horoscope/steps.h"
#include "horoscope/text_format.h"

namespace orvano::horoscope {
namespace {

// Houses counted from a contributor (1 = its own sign) that receive a point,
// as a bit set: bit h for house h.
using Houses = std::uint16_t;

constexpr Houses H(std::initializer_list<int> houses) {
  Houses mask = 0;
  for (int house : houses) mask = static_cast<Houses>(mask | (1u << house));
  return mask;
}

struct PlanetRow {
  std::string_view caption;
  // Contributors in the order Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Lagna.
  std::array<Houses, 8> from;
};

// The classical Parashari tables, rows Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn.
constexpr std::array<PlanetRow, 7> kRows = {{
      {"Su", {{H({1, 2, 4, 7, 8, 9, 10, 11}), H({3, 6, 10, 11}), H({1, 2, 4, 7, 8, 9, 10, 11}),
               H({3, 5, 6, 9, 10, 11, 12}), H({5, 6, 9, 11}), H({6, 7, 12}), H({1, 2, 4, 7, 8, 9, 10, 11}),
               H({3, 4, 6, 10, 11, 12})}}},
      {"Mo", {{H({3, 6, 7, 8, 10, 11}), H({1, 3, 6, 7, 10, 11}), H({2, 3, 5, 6, 9, 10, 11}),
               H({1, 3, 4, 5, 7, 8, 10, 11}), H({1, 4, 7, 8, 10, 11, 12}), H({3, 4, 5, 7, 9, 10, 11}),
               H({3, 5, 6, 11}), H({3, 6, 10, 11})}}},
      {"Ma", {{H({3, 5, 6, 10, 11}), H({3, 6, 11}), H({1, 2, 4, 7, 8, 10, 11}), H({3, 5, 6, 11}),
               H({6, 10, 11, 12}), H({6, 8, 11, 12}), H({1, 4, 7, 8, 9, 10, 11}), H({1, 3, 6, 10, 11})}}},
      {"Me", {{H({5, 6, 9, 11, 12}), H({2, 4, 6, 8, 10, 11}), H({1, 2, 4, 7, 8, 9, 10, 11}),
               H({1, 3, 5, 6, 9, 10, 11, 12}), H({6, 8, 11, 12}), H({1, 2, 3, 4, 5, 8, 9, 11}),
               H({1, 2, 4, 7, 8, 9, 10, 11}), H({1, 2, 4, 6, 8, 10, 11})}}},
      {"Ju", {{H({1, 2, 3, 4, 7, 8, 9, 10, 11}), H({2, 5, 7, 9, 11}), H({1, 2, 4, 7, 8, 10, 11}),
               H({1, 2, 4, 5, 6, 9, 10, 11}), H({1, 2, 3, 4, 7, 8, 10, 11}), H({2, 5, 6, 9, 10, 11}),
               H({3, 5, 6, 12}), H({1, 2, 4, 5, 6, 7, 9, 10, 11})}}},
      {"Ve", {{H({8, 11, 12}), H({1, 2, 3, 4, 5, 8, 9, 11, 12}), H({3, 5, 6, 9, 11, 12}), H({3, 5, 6, 9, 11}),
               H({5, 8, 9, 10, 11}), H({1, 2, 3, 4, 5, 8, 9, 10, 11}), H({3, 4, 5, 8, 9, 10, 11}),
               H({1, 2, 3, 4, 5, 8, 9, 11})}}},
      {"Sa", {{H({1, 2, 4, 7, 8, 10, 11}), H({3, 6, 11}), H({3, 5, 6, 10, 11, 12}), H({6, 8, 9, 10, 11, 12}),
               H({5, 6, 11, 12}), H({6, 11, 12}), H({3, 5, 6, 11}), H({1, 3, 4, 6, 10, 11})}}},
}};

// A set of signs as one byte per sign: byte i counts sign i + 1. Sums of up
// to 255 per sign stay within their byte, so the points of a planet's row
// (at most 8 per sign) and the totals (at most 56) add up without carries.
struct SignCounts {
  std::uint64_t first = 0;   // signs 1..6
  std::uint64_t second = 0;  // signs 7..12
  int Of(int sign) const {
    const int i = sign - 1;
    const std::uint64_t word = i < 6 ? first : second;
    return static_cast<int>((word >> (8 * (i % 6))) & 0xFF);
  }
  SignCounts& operator+=(const SignCounts& other) {
    first += other.first;
    second += other.second;
    return *this;
  }
};

// Six bits spread to six bytes: bit i becomes byte i.
constexpr std::array<std::uint64_t, 64> kSpreadBits = [] {
  std::array<std::uint64_t, 64> spread{};
  for (unsigned bits = 0; bits < 64; ++bits)
    for (unsigned i = 0; i < 6; ++i)
      if (bits & (1u << i)) spread[bits] |= std::uint64_t{1} << (8 * i);
  return spread;
}();

// One point to each sign that lies at one of the given houses from the
// contributor's sign (1..12): house h falls in sign + h - 1, wrapped past Pisces.
SignCounts PointsFrom(Houses houses, int sign) {
  const unsigned fromOwnSign = static_cast<unsigned>(houses) >> 1;  // bit h - 1 for house h
  const unsigned shift = static_cast<unsigned>(sign - 1);
  const unsigned signs = ((fromOwnSign << shift) | (fromOwnSign >> (12 - shift))) & 0xFFF;  // bit s - 1 for sign s
  return {kSpreadBits[signs & 63], kSpreadBits[signs >> 6]};
}

void WriteAshtakRow(THorosVCL& h, std::string_view caption, const SignCounts& points) {
  const int row = h.AshtakRow;
  At(h.AshtakTable[1], row) = caption.substr(0, 2);
  int sum = 0;
  for (int sign = 1; sign <= 12; ++sign) {
    const int count = points.Of(sign);
    h.AshtakTable[sign + 1][row] = SmallNumberText(count);
    sum += count;
  }
  h.AshtakTable[14][row] = SmallNumberText(sum);
  h.AshtakRow = row + 1;
}

int SignOf(double longitude) { return TruncInt(longitude / 30) + 1; }

}  // namespace

void CalcAshtakavarga(const WorkingState& w, THorosVCL& h) {
  const std::array<int, 8> contributorSign = {
      SignOf(w.BirthLongitude[kSun]),     SignOf(w.BirthLongitude[kMoon]),
      SignOf(w.BirthLongitude[kMars]),    SignOf(w.BirthLongitude[kMercury]),
      SignOf(w.BirthLongitude[kJupiter]), SignOf(w.BirthLongitude[kVenus]),
      SignOf(w.BirthLongitude[kSaturn]),  SignOf(w.HouseCusp[1])};
  for (int sign : contributorSign)
    if (sign < 1 || sign > 12) FailOnValue("table index out of range", sign);

  SignCounts totals;
  for (const PlanetRow& planet : kRows) {
    SignCounts points;
    for (std::size_t c = 0; c < contributorSign.size(); ++c) points += PointsFrom(planet.from[c], contributorSign[c]);
    WriteAshtakRow(h, planet.caption, points);
    totals += points;
  }

  const int totalRow = h.AshtakRow;
  At(h.AshtakTable[1], totalRow) = "Tot";
  for (int sign = 1; sign <= 12; ++sign) h.AshtakTable[sign + 1][totalRow] = SmallNumberText(totals.Of(sign));
}

}  // namespace orvano::horoscope

// Ashtakavarga: the benefic points that the seven planets and the Lagna give
// to each sign, for each of the seven planets, with a row of totals.
#include <array>
#include <bit>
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

// Adds one point to each sign that lies at one of the given houses from the
// contributor's sign.
void AddPoints(WorkingState& w, Houses houses, int sign) {
  for (unsigned rest = houses; rest != 0; rest &= rest - 1) {
    const int house = std::countr_zero(rest);
    int target = sign + house - 1;
    if (target > 12) target -= 12;
    At(w.AshtakPoints, target) += 1;
  }
}

void WriteAshtakRow(const WorkingState& w, THorosVCL& h, std::string_view caption) {
  const int row = h.AshtakRow;
  At(h.AshtakTable[1], row) = caption.substr(0, 2);
  int sum = 0;
  for (int sign = 1; sign <= 12; ++sign) {
    h.AshtakTable[sign + 1][row] = ShortString(FormatInt(w.AshtakPoints[sign]), 4);
    sum += w.AshtakPoints[sign];
  }
  h.AshtakTable[14][row] = ShortString(FormatInt(sum), 4);
  h.AshtakRow = row + 1;
}

void CloseAshtakRow(WorkingState& w) {
  for (int sign = 1; sign <= 12; ++sign) {
    w.AshtakTotals[sign] += w.AshtakPoints[sign];
    w.AshtakPoints[sign] = 0;
  }
}

int SignOf(double longitude) { return TruncInt(longitude / 30) + 1; }

}  // namespace

void CalcAshtakavarga(WorkingState& w, THorosVCL& h) {
  const std::array<int, 8> contributorSign = {
      SignOf(w.BirthLongitude[kSun]),     SignOf(w.BirthLongitude[kMoon]),
      SignOf(w.BirthLongitude[kMars]),    SignOf(w.BirthLongitude[kMercury]),
      SignOf(w.BirthLongitude[kJupiter]), SignOf(w.BirthLongitude[kVenus]),
      SignOf(w.BirthLongitude[kSaturn]),  SignOf(w.HouseCusp[1])};
  w.AshtakTotals.fill(0);
  w.AshtakPoints.fill(0);

  for (const PlanetRow& planet : kRows) {
    for (std::size_t c = 0; c < contributorSign.size(); ++c) AddPoints(w, planet.from[c], contributorSign[c]);
    WriteAshtakRow(w, h, planet.caption);
    CloseAshtakRow(w);
  }

  const int totalRow = h.AshtakRow;
  At(h.AshtakTable[1], totalRow) = "Tot";
  for (int sign = 1; sign <= 12; ++sign) h.AshtakTable[sign + 1][totalRow] = FormatInt(w.AshtakTotals[sign]);
}

}  // namespace orvano::horoscope

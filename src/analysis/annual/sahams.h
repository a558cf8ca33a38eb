// Sahams, the sensitive points of the Tajaka year: each the longitude
// A − B + C, with A and B exchanged in a night chart for most of them.
//
// The list and formulas: Tajaka Neelakanthi, Saham Tantra, as P.V.R.
// Narasimha Rao, "Vedic Astrology: An Integrated Approach", tabulates them in
// table 74 (chapter 28, pp. 394-395): 36 sahams, each with its day formula
// and whether the night reverses it; two more (Manmatha, Prasava) as
// Balabhadra's Hayanaratna quotes Neelakanthi.
//
// Two readings differ between books, each a named choice:
// - the house in a formula ("the 8th house"): the middle of the sign house
//   counted from the Lagna at the Lagna's degree (Lagna + 30° × (h − 1), the
//   default, as the book computes its example), or the chart's own cusp;
// - Neelakanthi's rule that 30° is added when C does not lie between B and A
//   (counting from B onwards to A): applied by default, as the book does.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace orvano::analysis::annual {

enum class SahamHouse { LagnaDegree, ChartCusp };

struct SahamOptions {
  SahamHouse house = SahamHouse::LagnaDegree;
  bool addSignWhenOutside = true;
};

// What the formulas read: sidereal longitudes, entry 0 the Lagna and 1..7 the
// seven planets in body-index order, the chart's cusps 1..12 (entry 0
// unused), and whether the chart is cast by day (the Sun above the horizon).
struct SahamChart {
  std::array<double, 8> longitude{};
  std::array<double, 13> cusp{};
  bool day = true;
};

struct Saham {
  std::string_view name;
  double longitude = 0.0;  // [0, 360)
};

// Every saham of the table, in its order.
std::vector<Saham> SahamsOf(const SahamChart& chart, const SahamOptions& options = {});

// The names in table order, for the tests and the window.
std::vector<std::string_view> SahamNames();

}  // namespace orvano::analysis::annual

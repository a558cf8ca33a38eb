// The Tajaka yogas of an annual chart that this program reads (Tajaka
// Neelakanthi, Samjna Tantra, the sixteen yogas; definitions as P.V.R.
// Narasimha Rao, "Vedic Astrology: An Integrated Approach", states them in
// its Tajaka chapters):
//   Ikkavala   all seven planets in kendras and panapharas (1, 2, 4, 5, 7, 8, 10, 11)
//   Induvara   all seven planets in apoklimas (3, 6, 9, 12)
//   Ithasala   two planets in aspect, the faster applying within the orbs
//   Ishrafa    the same, the faster separating
//   Nakta      two planets without aspect, a third faster than both in Ithasala
//              with both (it carries the light between them)
//   Yamaya     the same with the third slower than both (it collects the light)
//   Kamboola   an Ithasala of two planets, the Moon in Ithasala with either
//   Radda      an Ithasala one of whose planets is retrograde or debilitated
// The other eight (Manau, Gairi-kamboola, Khallasara, Duhphali-kuttha,
// Dutthottha-davira, Tambira, Kuttha, Durapha) need strength judgements the
// program does not yet make, and are not reported.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace orvano::analysis::annual {

struct TajakaYoga {
  std::string_view name;
  std::vector<int> bodies;  // body indices; empty for Ikkavala and Induvara
};

struct YogaChart {
  std::array<double, 8> longitude{};  // entry 0 the Lagna, 1..7 the planets
  std::array<bool, 8> retrograde{};
};

std::vector<TajakaYoga> TajakaYogasOf(const YogaChart& chart);

}  // namespace orvano::analysis::annual

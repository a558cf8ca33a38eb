// The Tajaka yogas of an annual chart (Tajaka Neelakanthi, Samjna Tantra, the
// sixteen yogas; definitions as P.V.R. Narasimha Rao, "Vedic Astrology: An
// Integrated Approach", chapter 29, states them). "Strong": exalted, in its
// own sign or a Pancha-vargeeya bala of 10 or more; "weak": none of these and
// a bala under 5.
//   Ikkavala      all seven planets in kendras and panapharas (1, 2, 4, 5, 7, 8, 10, 11)
//   Induvara      all seven planets in apoklimas (3, 6, 9, 12)
//   Ithasala      two planets in aspect, the faster applying within the orbs
//   Ishrafa       the same, the faster separating
//   Nakta         two planets without contact, a third faster than both in
//                 Ithasala with both (it carries the light between them)
//   Yamaya        the same with the third slower than both (it collects the light)
//   Manau         an Ithasala with Mars or Saturn in the faster planet's sign
//                 within the faster planet's deeptamsa
//   Kamboola      an Ithasala of two planets, the Moon in Ithasala with either
//   Gairi-kamboola  the same without the Moon's Ithasala, the Moon in the last
//                 degree of its sign forming one from the next sign's start
//   Radda         an Ithasala one of whose planets is retrograde, combust or debilitated
//   Duhphali-kuttha  an Ithasala of a strong slower planet and a weak faster one
//   Dutthottha-davira  an Ithasala of two weak planets (debilitated, in an
//                 enemy's sign or bala under 5), one of them in Ithasala with a
//                 strong third planet
//   Tambira       a faster planet in the last degree of its sign, without
//                 Ithasala with a slower one, forming it from the next sign's start
//   Kuttha        a planet in the Lagna aspected by one in its own or exaltation
//                 sign in a kendra or panaphara
//   Durapha       an Ithasala of two afflicted planets (in the 6th, 8th or 12th,
//                 retrograde, combust or debilitated)
// Combust: within the Sun's distance at which Surya Siddhanta (IX.6-9) has
// the planet vanish in its rays: the Moon 12°, Mars 17°, Mercury 14° (12°
// retrograde), Jupiter 11°, Venus 10° (8° retrograde), Saturn 15°.
// Khallasara is not reported (its conditions could not be checked against
// the book here).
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
  std::array<double, 8> strength{};   // Pancha-vargeeya bala, entries 1..7
};

std::vector<TajakaYoga> TajakaYogasOf(const YogaChart& chart);

}  // namespace orvano::analysis::annual

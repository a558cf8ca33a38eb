// Pancha-vargeeya bala, the five-fold strength of Tajaka by which the lord of
// the year is chosen (Tajaka Neelakanthi): for each of the seven planets,
//   kshetra bala   (rashi)        at most 30
//   uchcha bala    (exaltation)   at most 20: 20 x the arc from the deep debilitation point / 180
//   hadda bala     (terms)        at most 15
//   drekkana bala                 at most 10
//   navamsa bala                  at most 5
// each varga scored by the planet's relation to the part's lord; the total
// is divided by 4 (at most 20). Two schemes, a named choice:
// - NarasimhaRao (the default, as P.V.R. Narasimha Rao, "Vedic Astrology: An
//   Integrated Approach", chapter 28, pp. 388-391, gives it): the whole in its
//   own part, half in a friend's, a quarter in an enemy's; friends are the
//   planets of the same Tajaka bloc (Sun, Moon, Mars, Jupiter against
//   Mercury, Venus, Saturn); the Parashari drekkana (BPHS ch. 6).
// - QuarterShares (as Tajaka lessons that follow K.S. Charak's "A Textbook
//   of Varshaphala" set it out): the whole, three quarters in a friend's, half
//   in a neutral's, a quarter in an enemy's, by the natural friendships of
//   BPHS ch. 3; the drekkana of the Tajaka faces (Chaldean order from Mars).
// The default is the book's, whose example 118 the tests follow.
#pragma once

#include <array>

namespace orvano::analysis::annual {

struct PanchaVargeeya {
  double kshetra = 0.0;
  double uchcha = 0.0;
  double hadda = 0.0;
  double drekkana = 0.0;
  double navamsa = 0.0;
  double Total() const { return (kshetra + uchcha + hadda + drekkana + navamsa) / 4.0; }
};

// Lord of the hadda (term) holding a sidereal longitude: the Egyptian terms
// (Ptolemy, Tetrabiblos I.20), which Tajaka Neelakanthi's hadda table follows.
int HaddaLord(double longitude);

// Lord of the Tajaka drekkana: the faces in Chaldean order (Mars, Sun, Venus,
// Mercury, Moon, Saturn, Jupiter) from the first ten degrees of Aries.
int TajakaDrekkanaLord(double longitude);

enum class PanchaVargeeyaScheme { NarasimhaRao, QuarterShares };

// The strength of body (1..7) at a sidereal longitude.
PanchaVargeeya PanchaVargeeyaOf(int body, double longitude,
                                PanchaVargeeyaScheme scheme = PanchaVargeeyaScheme::NarasimhaRao);

}  // namespace orvano::analysis::annual

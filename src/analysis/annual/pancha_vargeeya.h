// Pancha-vargeeya bala, the five-fold strength of Tajaka by which the lord of
// the year is chosen (Tajaka Neelakanthi; the scheme as P.V.R. Narasimha Rao,
// "Vedic Astrology: An Integrated Approach", sets it out in chapter 28,
// on Tajaka annual charts): for each of the seven planets,
//   kshetra bala   (rashi)        at most 30
//   uchcha bala    (exaltation)   at most 20: the arc from the debilitation point / 9
//   hadda bala     (terms)        at most 15
//   drekkana bala  (Tajaka faces) at most 10
//   navamsa bala                  at most 5
// In the four vargas the planet scores the whole when it rules the part, three
// quarters in a friend's, half in a neutral's and a quarter in an enemy's
// (natural friendships of Brihat Parashara Hora Shastra, chapter 3, the
// program's one friendship table). The total is divided by 4: at most 20.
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

// The strength of body (1..7) at a sidereal longitude.
PanchaVargeeya PanchaVargeeyaOf(int body, double longitude);

}  // namespace orvano::analysis::annual

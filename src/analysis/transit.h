// A transit read against a natal chart: where each transiting planet stands
// from the natal Lagna and from the natal Moon, the natal Ashtakavarga bindus
// of the sign it occupies, and sade sati.
#pragma once

#include <array>
#include <string_view>

#include "horoscope/horos_vcl.h"

namespace orvano::analysis {

struct TransitPlanet {
  int body = 0;              // body index 1..12, Sun..Pluto
  double longitude = 0.0;    // sidereal longitude in the transit chart
  int sign = 0;              // 1..12
  int houseFromLagna = 0;    // 1..12, counted from the natal Lagna's sign
  int houseFromMoon = 0;     // 1..12, counted from the natal Moon's sign
  int sarvaBindus = -1;      // the natal "Tot" row at the sign; -1 without the natal Ashtakavarga
  int ownBindus = -1;        // the planet's own natal row at the sign; -1 for Rahu, Ketu,
                             // Uranus, Neptune and Pluto, which have none
};

// Saturn in the 12th, 1st or 2nd sign from the natal Moon.
enum class SadeSati { kNone, kRising, kPeak, kSetting };

struct TransitReading {
  std::array<TransitPlanet, 12> planets;  // Sun..Pluto in body-index order
  SadeSati sadeSati = SadeSati::kNone;
};

// Both horoscopes must be calculated; the natal one with Full gives the bindus.
TransitReading ReadTransit(const horoscope::THorosVCL& natal, const horoscope::THorosVCL& transit);

// House of sign counted from the sign `from`, which is house 1.
int HouseFrom(int from, int sign);

// "first phase (Saturn 12th from the Moon)", or "" for kNone.
std::string_view SadeSatiText(SadeSati phase);

}  // namespace orvano::analysis

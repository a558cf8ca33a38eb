// What the dasa systems and the Jaimini tools read of a chart: the sidereal
// longitudes of the Lagna and the nine grahas, nothing else. Plain numbers, so
// a caller with positions of its own (an annual chart, a test) fills one in
// without calculating a horoscope.
#pragma once

#include <array>
#include <string_view>

#include "horoscope/horos_vcl.h"

namespace orvano::analysis::dasa {

// Body indices of the engine: 0 Lagna, 1 Sun, 2 Mercury, 3 Venus, 4 Mars,
// 5 Jupiter, 6 Saturn, 7 Moon, 8 Rahu, 9 Ketu.
constexpr int kGrahaCount = 10;

struct ChartFacts {
  std::array<double, kGrahaCount> longitude{};  // sidereal degrees in [0, 360)
};

ChartFacts FactsOf(const horoscope::THorosVCL& horoscope);

// Sign 0 (Aries) .. 11 (Pisces) of a longitude.
int SignOf(double longitude);
// Degrees within the sign, [0, 30).
double DegreesInSign(double longitude);
// The classical lord (body index) of sign 0..11 (Brihat Parasara Hora Sastra ch. 4).
int SignLord(int sign);
// Houses counted from `from` to `to`, inclusively: the same sign is 1.
int HouseFrom(int fromSign, int toSign);
// Navamsa and dwadasamsa sign of a longitude (BPHS ch. 6).
int NavamsaSign(double longitude);
int DwadasamsaSign(double longitude);
// Whether a longitude lies in the Sun's hora (BPHS ch. 6: the first half of
// an odd sign, the second half of an even one).
bool InSunHora(double longitude);
// Shukla paksha: the Moon less than 180 degrees ahead of the Sun.
bool BrightFortnight(const ChartFacts& facts);
// Birth by day: the Sun's centre above the horizon, read on the ecliptic (it
// rises with the Lagna, sets with the seventh cusp); no refraction.
bool DayBirth(const ChartFacts& facts);

// "Sun", "Moon", ... of body indices 1..9; "Lagna" for 0.
std::string_view GrahaName(int body);
// "Aries" .. "Pisces".
std::string_view SignName(int sign);

}  // namespace orvano::analysis::dasa

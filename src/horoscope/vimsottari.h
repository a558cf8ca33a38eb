// The Vimsottari reckoning behind the dasa list, for readers that need the
// periods themselves: the lords in their cyclic order with their years, where
// a birth stands in the birth lord's maha dasa, and the list's date text of a
// moment. Moments are real years on the 360-day calendar of the dasa:
// year + month / 12 + day / 360.
#pragma once

#include <array>
#include <string_view>

#include "horoscope/fixed_text.h"

namespace orvano::horoscope {

constexpr int kVimsottariLordCount = 9;
// Lords 0..8 in their cyclic order; lord 8 is followed by lord 0.
inline constexpr std::array<int, kVimsottariLordCount> kVimsottariYears = {7, 20, 6, 10, 7, 18, 16, 19, 17};
inline constexpr std::array<std::string_view, kVimsottariLordCount> kVimsottariName = {
    "Ketu    ", "Venus   ", "Sun     ", "Moon    ", "Mars    ",
    "Rahu    ", "Jupiter ", "Saturn  ", "Mercury "};

constexpr int NextVimsottariLord(int lord) { return lord == 8 ? 0 : lord + 1; }

// Years of pratyantar k of antar n of maha dasa m: Y(m)·Y(n)·Y(k) / 14400.
double PratyantarYears(int maha, int antar, int pratyantar);

struct VimsottariStart {
  int birthLord = 0;     // Vimsottari lord of the Moon's nakshatra
  double elapsed = 0.0;  // part of the birth lord's maha dasa gone at birth, 0..1
  double birth = 0.0;    // the birth date as a real year
  double start = 0.0;    // start of the birth lord's maha dasa
  double limit = 0.0;    // the list ends with the first maha dasa ending beyond this
};

// A calendar date as the reckoning places it: year + month / 12 + day / 360.
double DasaRealYear(double day, double month, double year);

// The place of a birth in the reckoning, from the Moon's sidereal longitude
// (degrees) and the birth date as entered.
VimsottariStart VimsottariStartOf(double moonLongitude, double day, double month, double year);

// The list's date of a real year as numbers: day 1..30 of months 1..12, but
// for the 360-day calendar's 29 and 30 February, which the list writes as
// 1 and 2 March.
struct DasaListDate {
  int day = 0, month = 0, year = 0;
};
DasaListDate DasaDateOf(double realYear);

// The list's date of a real year: month/day/year, "%2.2d/%-2.2d/%4.2d".
FixedText DasaDateText(double realYear);

}  // namespace orvano::horoscope

// The maha, antar and pratyantar dasa running on a date, from the same
// Vimsottari reckoning as the horoscope's dasa list. A date is placed as the
// birth date is, at year + month / 12 + day / 360 on the dasa's 360-day
// calendar; the time of day does not enter, as it does not for the birth.
// Periods are half-open: at the very moment a period ends, the next one runs.
#pragma once

#include <optional>
#include <string_view>

#include "horoscope/horos_vcl.h"

namespace orvano::analysis {

// One dasa period: its Vimsottari lord (0 Ketu, 1 Venus, 2 Sun, 3 Moon,
// 4 Mars, 5 Rahu, 6 Jupiter, 7 Saturn, 8 Mercury) and its span in real years.
struct DasaPeriod {
  int lord = 0;
  double start = 0.0;
  double end = 0.0;
};

struct RunningDasa {
  int row = 0;  // the dasa list's row (1..BhimFinal) of the running antar dasa
  DasaPeriod maha;
  DasaPeriod antar;
  DasaPeriod pratyantar;
};

// The dasa running at a real year, for a calculated natal horoscope (with or
// without Full). Nothing before the birth or after the end of the list's last
// row.
std::optional<RunningDasa> RunningDasaAt(const horoscope::THorosVCL& natal, double realYear);

// The same for a calendar date.
std::optional<RunningDasa> RunningDasaOn(const horoscope::THorosVCL& natal, long long year, int month,
                                         int day);

// "Saturn", without the list's padding.
std::string_view DasaLordName(int lord);

}  // namespace orvano::analysis

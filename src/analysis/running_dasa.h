// The maha, antar and pratyantar dasa running on a date, from the same
// Vimsottari reckoning as the horoscope's dasa list, through the whole
// 120-year cycle of nine maha dasas from the birth lord's (the list itself
// stops some 75 years after the birth). A calendar date is compared with each
// period's end as the list prints it, month/day/year on the dasa's 360-day
// calendar: a period runs until the day before its printed end, and from that
// day the next one runs. The time of day does not enter, as it does not for
// the birth. A moment given as a real year is compared as a real year, and
// periods are half-open there too.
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
  // The dasa list's row (1..BhimFinal) of the running antar dasa, counted on
  // past BhimFinal once the list has ended.
  int row = 0;
  DasaPeriod maha;
  DasaPeriod antar;
  DasaPeriod pratyantar;
};

// The dasa running at a real year, for a calculated natal horoscope (with or
// without Full). Nothing before the birth or after the cycle's ninth maha
// dasa.
std::optional<RunningDasa> RunningDasaAt(const horoscope::THorosVCL& natal, double realYear);

// The same for a calendar date.
std::optional<RunningDasa> RunningDasaOn(const horoscope::THorosVCL& natal, long long year, int month,
                                         int day);

// "Saturn", without the list's padding.
std::string_view DasaLordName(int lord);

}  // namespace orvano::analysis

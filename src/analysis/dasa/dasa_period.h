// The periods of a dasa system as one tree: maha dasas, each divided into
// antar dasas, and so on to the prana dasas of the fifth level. Moments are
// years from the birth (negative before it), so a tree is free of any
// calendar; dasa_calendar.h turns them into clock times by a named year length.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace orvano::analysis::dasa {

constexpr int kMaxLevels = 5;  // maha, antar, pratyantar, sookshma, prana

struct DasaPeriod {
  int lord = 0;               // the system's own lord index (see DasaLord)
  std::string_view lordName;  // "Saturn", "Scorpio"
  std::string_view alias;     // a system's own name of the lord ("Mangala" in Yogini), else empty
  double start = 0.0;         // years from birth
  double end = 0.0;
  std::vector<DasaPeriod> periods;  // the next level, tiling [start, end)
  double Years() const { return end - start; }
};

// One step of a division: a lord and its share of the parent's years.
struct DasaShare {
  int lord = 0;
  double fraction = 0.0;
};

// The periods of one level that hold a moment, maha first: the running
// periods. Periods are half-open, so at the very end of one the next runs.
// Empty before the first period and after the last.
std::vector<const DasaPeriod*> RunningPeriods(const std::vector<DasaPeriod>& mahas, double yearsFromBirth);

}  // namespace orvano::analysis::dasa

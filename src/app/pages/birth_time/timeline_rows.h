// The rows of the birth-time timeline, read from a sensitivity map: each
// factor's segments of equal value across the window, its nearest change to
// the stated birth time in minutes and seconds, and whether it is fragile.
// No Qt here, so tests read the rows directly.
#pragma once

#include <string>
#include <vector>

#include "analysis/sensitivity.h"

namespace orvano::app {

struct TimelineSegment {
  long long from = 0;  // seconds from the stated time, first second of the value
  long long to = 0;    // first second of the next value, or the window's end
  std::string value;   // "Leo", "Rohini 3", "Saturn / Mercury"
};

struct TimelineRow {
  std::string name;  // the factor's name: "Lagna D1", "Moon Pada", "Maha Dasa"
  std::string atBirth;  // the value at the stated time
  std::vector<TimelineSegment> segments;
  std::string nearest;  // NearestChangeText
  bool fragile = false;
};

std::vector<TimelineRow> TimelineRows(const analysis::SensitivityMap& map);

// The nearest change as the command line states it: "-3 min 49 s" (before
// the stated time), "+8 min 22 s", or "no change within the window".
std::string NearestChangeText(const analysis::FactorTimeline& factor);

// "2 h", "90 min", "45 s": a window's half width.
std::string WindowText(long long seconds);

}  // namespace orvano::app

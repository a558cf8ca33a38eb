// Wall-clock time of the program's fixed default zone: UTC-5 in standard
// time, UTC-4 in daylight time from the second Sunday of March, 02:00 local
// standard time, to the first Sunday of November, 02:00 local daylight time.
// The same rule every year, whatever zone the machine is set to.
#pragma once

#include "chart/clock.h"

namespace orvano::app {

struct FixedZoneTime {
  chart::LocalDateTime Wall;
  bool Daylight = false;  // on daylight time at that moment
};

// The wall clock of the fixed zone at the universal time `utc`.
FixedZoneTime FixedZoneAt(chart::UtcInstant utc);

// The present moment on the fixed zone's wall clock.
FixedZoneTime FixedZoneNow(const chart::Clock& clock);

}  // namespace orvano::app

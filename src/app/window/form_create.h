// The start-up texts of the window.
#pragma once

#include <QString>

#include "app/platform/fixed_zone.h"

namespace orvano::app {

// The line under the start-up chart: the default place rounded to two
// decimals, the fixed zone's wall-clock time and whether it was on daylight
// time. The minute runs straight into "TZ:", as it always has.
QString NowLabelText(const FixedZoneTime& now);

}  // namespace orvano::app

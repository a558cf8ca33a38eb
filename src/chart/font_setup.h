// The chart and window fonts are named by their classic faces ("Arial").
// On Linux the metric-compatible Liberation faces stand in for them; this
// makes Qt pick those. Call once after the Qt application object exists.
#pragma once

namespace orvano::chart {

void UseMetricCompatibleFonts();

}  // namespace orvano::chart
